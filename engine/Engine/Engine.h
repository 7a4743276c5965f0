#pragma once
// The engine: start-up from the content and saved directories, the current world, level travel
// at the end of a frame, console commands, the screen resolution and the quit request.

#include <functional>
#include <memory>
#include <string>

#include "CoreUObject/GarbageCollection.h"
#include "CoreUObject/Object.h"
#include "Engine/ChangeTrace.h"
#include "Engine/PlayerInput.h"

class UWorld;
class APlayerController;
class UGameUserSettings;
class FAssetCatalogue;
class FConsoleManager;
class FIniFile;

struct FIntPoint {
  int32 X = 0, Y = 0;
  bool operator==(const FIntPoint& O) const { return X == O.X && Y == O.Y; }
};

struct FEngineStartup {
  std::string ContentDir;  // holds Config/, Maps/ and assets.json
  std::string SavedDir;    // holds Config/GameUserSettings.ini
  std::string Map;         // empty: the config's default map
  float FixedDeltaSeconds = 1.0f / 60.0f;
};

class FEngine : public FGCObject {
 public:
  // Engine state (Launch/EngineState.h).
  static FEngine& Get();

  // Reads the config, the asset catalogue and the user settings, then opens the first map.
  // False (with errors in the log) when the content cannot be used.
  bool Init(const FEngineStartup& Startup);
  // Ends the world and forgets everything Init set up; the resolution goes back to the default.
  void Shutdown();
  bool IsInitialized() const { return bInitialized; }

  // One frame of the game loop: input, latent actions, ticks, pending travel, collection.
  void Tick();
  // Runs Tick until the clock has advanced by at least Seconds.
  void AdvanceSeconds(float Seconds);
  float GetFixedDeltaSeconds() const { return FixedDeltaSeconds; }
  uint64 GetFrameNumber() const { return FrameNumber; }
  // How many times the collector has freed objects: a cache of raw object pointers is stale once
  // it moves.
  uint64 GetCollectionCount() const { return GetGarbageCollectionCount(); }

  UWorld* GetWorld() const { return World; }
  // Travels at the end of the current frame. A map that does not exist is an error in the log
  // and the current map stays.
  void SetClientTravel(const std::string& MapName);
  bool HasPendingTravel() const { return !PendingTravelMap.empty(); }
  bool MapExists(const std::string& MapName) const { return !FindMap(MapName).empty(); }
  // The name of the map file that the name means, compared without regard to letter case as
  // the engine's package names are; empty when there is no such map.
  std::string FindMap(const std::string& MapName) const;

  // Runs a console command; false for an unknown command.
  bool Exec(const std::string& Command, APlayerController* Player = nullptr);
  FConsoleManager& GetConsole() { return *Console; }

  void RequestQuit() { bQuitRequested = true; }
  bool IsQuitRequested() const { return bQuitRequested; }

  FIntPoint GetSystemResolution() const { return SystemResolution; }
  void SetSystemResolution(FIntPoint Resolution) { SystemResolution = Resolution; }
  bool bScreenMessagesEnabled = true;

  const std::string& GetContentDir() const { return ContentDir; }
  const std::string& GetSavedDir() const { return SavedDir; }
  const std::string& GetDefaultMap() const { return DefaultMap; }
  const std::string& GetProjectName() const { return ProjectName; }
  FAssetCatalogue& GetAssetCatalogue() { return *Catalogue; }
  // The content's Config/DefaultGame.ini, read by Init; empty when there is none.
  const FIniFile& GetGameConfig() const { return *GameConfig; }
  // Reads ContentDir's assets.json and makes it the source of every content object loaded by
  // path. The catalogue outlives worlds and Shutdown: a class built at any time finds its used
  // assets. Init installs it before it builds any class; a program that builds classes before
  // Init (the test program) installs it first. False (with an error) when the file cannot be
  // used; the catalogue installed before stays.
  bool InstallAssetCatalogue(const std::string& ContentDir);
  // The axis mappings of the content's DefaultInput.ini, read once by Init; every player
  // controller starts with them.
  const TArray<FInputAxisKeyMapping>& GetInputAxisMappings() const { return InputAxisMappings; }
  // The settings object that the engine applies and saves; null before Init and after Shutdown.
  UGameUserSettings* GetGameUserSettings() const;
  void SetGameUserSettings(UGameUserSettings* Settings);
  // What changed, in order (see ChangeTrace.h); emptied at Init.
  FChangeTrace& GetChangeTrace() { return ChangeTrace; }

  // Hooks for modules above the engine (the widget toolkit): input before the world ticks,
  // animations after it, and clean-up when a world goes.
  std::vector<std::function<void(float)>> PreWorldTick;
  std::vector<std::function<void(float)>> PostWorldTick;
  std::vector<std::function<void(UWorld*)>> WorldCleanup;
  // A module adds its hooks once: true the first time it is asked for that module, then false.
  bool AddHooksOnce(std::string_view Module);

  // The engine's own references: the world, the settings, the loaded content.
  void AddReferencedObjects(FReferenceCollector& Collector) override;
  // Frames after which the end-of-frame step collects even when nothing asked for it, for
  // references that the system's graphs let go of.
  static constexpr uint64 FramesBetweenCollections = 600;

 private:
  friend struct FEngineState;
  FEngine();
  ~FEngine() override;
  bool LoadMap(const std::string& MapName);
  // Ends the current world's play, lets the modules above clean up, and forgets it.
  void EndWorld();
  // The end-of-frame collection: when something asked for one (an object made, destroyed or
  // let go of), or when the interval has passed.
  void CollectGarbage();

  bool bInitialized = false;
  bool bQuitRequested = false;
  float FixedDeltaSeconds = 1.0f / 60.0f;
  uint64 FrameNumber = 0;
  uint64 LastCollectionFrame = 0;
  UWorld* World = nullptr;
  std::string PendingTravelMap;
  std::string ContentDir;
  std::string SavedDir;
  std::string DefaultMap = "avvio";
  std::string ProjectName;
  static constexpr FIntPoint DefaultResolution{1920, 1080};
  FIntPoint SystemResolution = DefaultResolution;
  std::unique_ptr<FAssetCatalogue> Catalogue;
  std::unique_ptr<FConsoleManager> Console;
  std::unique_ptr<FIniFile> GameConfig;
  FChangeTrace ChangeTrace;
  TArray<FInputAxisKeyMapping> InputAxisMappings;
  TWeakObjectPtr<UObject> GameUserSettings;
  // The modules whose hooks are in the hook lists.
  std::vector<std::string> HookedModules;
};
