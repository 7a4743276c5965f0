/*
 * Runs a game session from start-up to shutdown. Init fills the engine's state in dependency order
 * (configuration, asset catalogue, axis mappings, user settings) and then opens the first map.
 * From then on Tick drives the world, and a travel request only stores a map name, which Tick acts
 * on once the world and the hooks have finished the frame. LoadMap replaces the world, and it
 * drops the old one only after the new level has been read. Objects are freed by the collector, so
 * the engine lets go of a world by clearing its pointer and keeps others alive through
 * AddReferencedObjects.
 */
#include "Engine/Engine.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>

#include "Core/IniFile.h"
#include "Core/Log.h"
#include "Core/TextCase.h"
#include "CoreUObject/ConvertedClasses.h"
#include "Engine/AssetCatalogue.h"
#include "Engine/Console.h"
#include "Engine/GameUserSettings.h"
#include "Engine/InputSettings.h"
#include "Engine/LevelLoader.h"
#include "Engine/World.h"

namespace {

// "/Game/Maps/avvio.avvio", "avvio" and "avvio?listen" all name the map "avvio": what follows
// '?' are the URL's options, which no map here takes.
std::string MapNameFromPath(const std::string& URL) {
  // The options go first, since a '/' or '.' inside them would mislead the later cuts.
  // "/Game/Maps/avvio.avvio?listen" becomes "/Game/Maps/avvio.avvio", then "avvio.avvio", then
  // "avvio". Without a '/', npos + 1 wraps to 0 and the whole text is kept.
  const std::string Path = URL.substr(0, URL.find('?'));
  std::string Name = Path.substr(Path.find_last_of('/') + 1);
  return Name.substr(0, Name.find('.'));
}

}  // namespace

// The commands are registered once here and capture this; Init and Shutdown clear only the
// console's history, so the commands last through a restart.
FEngine::FEngine()
    : Catalogue(std::make_unique<FAssetCatalogue>()),
      Console(std::make_unique<FConsoleManager>()),
      GameConfig(std::make_unique<FIniFile>()) {
  Console->Register("open", [this](const std::string& Map, APlayerController*) {
    SetClientTravel(MapNameFromPath(Map));
  });
  for (const char* Quit : {"quit", "exit"}) {
    Console->Register(Quit, [this](const std::string&, APlayerController*) { RequestQuit(); });
  }
  Console->Register("DisableAllScreenMessages", [this](const std::string&, APlayerController*) {
    bScreenMessagesEnabled = false;
  });
  Console->Register("EnableAllScreenMessages", [this](const std::string&, APlayerController*) {
    bScreenMessagesEnabled = true;
  });
  Console->Register("r.setres", [this](const std::string& Arguments, APlayerController*) {
    // Five digits at most keep std::stoi within int32. "1280x720w" gives 1280 and 720; the suffix
    // letter is accepted but not read.
    static const std::regex Pattern(R"(^([0-9]{1,5})x([0-9]{1,5})([wWfF]?)$)");
    std::smatch Match;
    constexpr int32 MaxDimension = 16384;
    int32 Width = 0, Height = 0;
    if (std::regex_match(Arguments, Match, Pattern)) {
      Width = std::stoi(Match[1].str());
      Height = std::stoi(Match[2].str());
    }
    // Text that does not match leaves both sides at 0, so this one test rejects bad syntax and bad
    // sizes alike.
    if (Width < 1 || Height < 1 || Width > MaxDimension || Height > MaxDimension) {
      UE_LOG("LogConsole", ELogVerbosity::Warning, "r.setres: bad resolution '{}'", Arguments);
      return;
    }
    SetSystemResolution({Width, Height});
    // The settings apply and save what the visitor chose, not the resolution they held before.
    if (UGameUserSettings* Settings = UGameUserSettings::GetGameUserSettings()) {
      Settings->SetScreenResolution({Width, Height});
    }
  });
}

// Defaulted here, where the types held by unique_ptr are complete; the header only declares them.
FEngine::~FEngine() = default;

bool FEngine::Init(const FEngineStartup& Startup) {
  if (bInitialized) Shutdown();
  ContentDir = Startup.ContentDir;
  SavedDir = Startup.SavedDir;
  // AdvanceSeconds divides by this step, so it must be positive.
  FixedDeltaSeconds = Startup.FixedDeltaSeconds > 0 ? Startup.FixedDeltaSeconds : 1.0f / 60.0f;
  bQuitRequested = false;
  bScreenMessagesEnabled = true;
  FrameNumber = 0;
  // Reset together with FrameNumber: the two are subtracted as unsigned numbers, and a larger old
  // value would wrap.
  LastCollectionFrame = 0;
  Console->ClearHistory();
  ChangeTrace.Clear();

  const std::string EngineIni = ContentDir + "/Config/DefaultEngine.ini";
  FIniFile Ini;
  std::string Error;
  // A missing file is as fatal here as an unreadable one, unlike DefaultGame.ini below, whose
  // absence passes silently.
  if (Ini.Load(EngineIni, &Error) != FIniFile::ELoadResult::Loaded) {
    UE_LOG("LogInit", ELogVerbosity::Error, "{}: {}", EngineIni,
           Error.empty() ? std::string("cannot be read") : Error);
    return false;
  }
  if (!Ini.GetBadLines().empty()) {
    UE_LOG("LogInit", ELogVerbosity::Warning, "{}: skipped {}", EngineIni, Ini.DescribeBadLines());
  }
  const std::string* Project =
      Ini.Find("/Script/EngineSettings.GeneralProjectSettings", "ProjectName");
  const std::string* Map = Ini.Find("/Script/EngineSettings.GameMapsSettings", "GameDefaultMap");
  ProjectName = Project ? *Project : std::string();
  DefaultMap = Map && !Map->empty() ? MapNameFromPath(*Map) : "avvio";

  // The game configuration is optional: without it every class keeps its defaults.
  const std::string GameIni = ContentDir + "/Config/DefaultGame.ini";
  if (GameConfig->Load(GameIni, &Error) == FIniFile::ELoadResult::Failed) {
    UE_LOG("LogInit", ELogVerbosity::Warning, "{}: {}; the class defaults are used", GameIni,
           Error);
  } else if (!GameConfig->GetBadLines().empty()) {
    UE_LOG("LogInit", ELogVerbosity::Warning, "{}: skipped {}", GameIni,
           GameConfig->DescribeBadLines());
  }

  if (!InstallAssetCatalogue(ContentDir)) return false;

  InputAxisMappings.clear();
  LoadAxisMappings(ContentDir + "/Config/DefaultInput.ini", InputAxisMappings);

  // Creating the settings also gives the engine the resolution they hold.
  CreateEngineGameUserSettings(SavedDir);
  // Set before the first map loads, so code run by its BeginPlay already finds the engine
  // initialized.
  bInitialized = true;
  const std::string FirstMap = Startup.Map.empty() ? DefaultMap : Startup.Map;
  if (!LoadMap(FirstMap)) {
    Shutdown();
    return false;
  }
  return true;
}

// The hooks run while World is still set, so they can reach it through GetWorld. With no world
// this does nothing, which lets Shutdown run after a failed first map.
void FEngine::EndWorld() {
  if (!World) return;
  World->CleanupWorld();
  for (auto& Hook : WorldCleanup) Hook(World);
  World = nullptr;
}

// The world and the settings are let go before the collection, so that it can free them. The
// catalogue, the hook lists and HookedModules stay for the next Init.
void FEngine::Shutdown() {
  EndWorld();
  PendingTravelMap.clear();
  ReleaseEngineGameUserSettings();
  CollectGarbage();
  InputAxisMappings.clear();
  *GameConfig = FIniFile();
  ChangeTrace.Clear();
  Console->ClearHistory();
  SystemResolution = DefaultResolution;
  bQuitRequested = false;
  bScreenMessagesEnabled = true;
  bInitialized = false;
}

UGameUserSettings* FEngine::GetGameUserSettings() const {
  return static_cast<UGameUserSettings*>(GameUserSettings.Get());
}

void FEngine::SetGameUserSettings(UGameUserSettings* Settings) {
  GameUserSettings = Settings;
}

// Reads into a local catalogue first, so a failed read leaves the installed one untouched. The
// loader looks through Catalogue at each call and so sees the replaced contents.
bool FEngine::InstallAssetCatalogue(const std::string& Directory) {
  FAssetCatalogue Read;
  if (!Read.LoadFromFile(Directory + "/assets.json")) return false;
  *Catalogue = std::move(Read);
  SetContentLoader([this](const std::string& Path) { return Catalogue->Load(Path); },
                   Directory + "/assets.json");
  return true;
}

std::string FEngine::FindMap(const std::string& MapName) const {
  namespace fs = std::filesystem;
  if (!IsSafeMapName(MapName)) return {};
  // A symlink loop or an unreadable folder is no map, not an exception.
  std::error_code Error;
  const fs::path Maps = fs::path(ContentDir) / "Maps";
  // An exact name wins without a scan. Otherwise "AVVIO" finds avvio.json and returns "avvio", the
  // spelling on disk that LoadMap needs to build the path.
  if (fs::is_regular_file(Maps / (MapName + ".json"), Error)) return MapName;
  for (fs::directory_iterator It(Maps, Error); !Error && It != fs::directory_iterator();
       It.increment(Error)) {
    const fs::path& File = It->path();
    const std::string Stem = File.stem().string();
    if (File.extension() == ".json" && EqualsIgnoreCase(Stem, MapName) && IsSafeMapName(Stem) &&
        fs::is_regular_file(File, Error)) {
      return Stem;
    }
  }
  return {};
}

// Checks the name at once, so a bad request is logged when made and leaves an earlier pending one
// in place. The last good request in a frame wins.
void FEngine::SetClientTravel(const std::string& Requested) {
  const std::string MapName = FindMap(Requested);
  if (MapName.empty()) {
    UE_LOG("LogEngine", ELogVerbosity::Error, "Failed to load map '{}': no such map", Requested);
    return;
  }
  PendingTravelMap = MapName;
}

bool FEngine::LoadMap(const std::string& Requested) {
  FLevelDescription Level;
  const std::string MapName = FindMap(Requested);
  if (MapName.empty()) {
    UE_LOG("LogEngine", ELogVerbosity::Error, "Failed to load map '{}': no such map", Requested);
    return false;
  }
  // The last step that can fail comes before EndWorld, so a bad level file leaves the current
  // world running.
  if (!ReadLevelFile(ContentDir + "/Maps/" + MapName + ".json", Level)) return false;
  EndWorld();
  CollectGarbage();
  World = NewObject<UWorld>(nullptr, FName(MapName));
  World->MapName = MapName;
  SpawnLevel(*World, Level);
  UE_LOG("LogLoad", ELogVerbosity::Log, "Map '{}' loaded", MapName);
  // Recorded before BeginPlay, so the map load precedes in the trace whatever play then changes.
  RecordChange(EChangeKind::MapLoad, MapName);
  World->BeginPlay();
  return true;
}

bool FEngine::Exec(const std::string& Command, APlayerController* Player) {
  return Console->Execute(Command, Player);
}

// Without a world no frame is counted and no hook runs.
void FEngine::Tick() {
  if (!World) return;
  ++FrameNumber;
  const float DeltaSeconds = FixedDeltaSeconds;
  for (auto& Hook : PreWorldTick) Hook(DeltaSeconds);
  World->Tick(DeltaSeconds);
  for (auto& Hook : PostWorldTick) Hook(DeltaSeconds);
  if (!PendingTravelMap.empty()) {
    const std::string Map = std::move(PendingTravelMap);
    // Cleared before LoadMap, because the new map's BeginPlay may request another travel, which a
    // later clear would lose. A failed load is not retried either.
    PendingTravelMap.clear();
    LoadMap(Map);
  }
  CollectGarbage();
}

void FEngine::AdvanceSeconds(float Seconds) {
  // The small subtraction absorbs float rounding: a quotient of 60.00001 gives 60 frames, not 61.
  // At 1/60 s a step, 0.02 s is 1.2 steps and runs 2 frames.
  const uint64 Frames = uint64(std::ceil(Seconds / FixedDeltaSeconds - 1e-4f));
  for (uint64 Frame = 0; Frame < Frames && !bQuitRequested; ++Frame) Tick();
}

void FEngine::CollectGarbage() {
  // With no request, a collection at frame 100 is followed by the next at frame 700.
  if (!IsGarbageCollectionRequested() &&
      FrameNumber - LastCollectionFrame < FramesBetweenCollections) {
    return;
  }
  // A negative result leaves the frame mark alone, so an overdue collection is tried again at the
  // next call.
  if (::CollectGarbage() >= 0) LastCollectionFrame = FrameNumber;
}

bool FEngine::AddHooksOnce(std::string_view Module) {
  if (std::ranges::find(HookedModules, Module) != HookedModules.end()) return false;
  HookedModules.emplace_back(Module);
  return true;
}

// The engine holds the settings only by a weak pointer, so they are reported here; once marked for
// destruction they read as null and are no longer kept.
void FEngine::AddReferencedObjects(FReferenceCollector& Collector) {
  Collector.AddReferencedObject(World);
  UObject* Settings = UGameUserSettings::GetGameUserSettings();
  Collector.AddReferencedObject(Settings);
  Catalogue->AddReferencedObjects(Collector);
}
