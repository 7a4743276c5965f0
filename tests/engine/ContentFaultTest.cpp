// Content that loads but cannot work as written: each fault is one message naming the file and
// the entry, and the rest loads.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Core/Log.h"
#include "CoreUObject/ConvertedClasses.h"
#include "CoreUObject/Package.h"
#include "Engine/AssetCatalogue.h"
#include "Engine/Assets.h"
#include "Engine/LevelLoader.h"
#include "Engine/World.h"

namespace {

namespace fs = std::filesystem;

// Each test writes one JSON file at Path, loads it, and judges the result by the objects made and
// the lines logged.
class ContentFaultTest : public ::testing::Test {
 protected:
  void SetUp() override { FOutputLog::Get().Clear(); }
  ~ContentFaultTest() override { fs::remove(Path); }

  // Returns the path as text because the tests look for it inside the logged messages.
  std::string Write(const std::string& Text) const {
    std::ofstream(Path) << Text;
    return Path.string();
  }
  // Lines of that verbosity holding every one of the texts.
  static int CountLines(ELogVerbosity::Type Verbosity, std::initializer_list<std::string> Texts) {
    int Count = 0;
    for (const FLogLine& Line : FOutputLog::Get().Lines()) {
      // Starts from the verbosity and is then narrowed by each text, so an empty list of texts
      // would count all lines of that verbosity.
      bool bAll = Line.Verbosity == Verbosity;
      for (const std::string& Text : Texts)
        bAll = bAll && Line.Message.find(Text) != Line.Message.npos;
      Count += bAll;
    }
    return Count;
  }
  static int CountAtLeast(ELogVerbosity::Type Verbosity) {
    int Count = 0;
    // Graver levels have lower values, so Warning counts warnings and errors together. Comparing
    // this total with the number of expected faults shows that nothing else was reported.
    for (const FLogLine& Line : FOutputLog::Get().Lines()) Count += Line.Verbosity <= Verbosity;
    return Count;
  }

  // The process id keeps parallel runs apart; tests within one process reuse the name, and each
  // write truncates the file.
  fs::path Path = fs::temp_directory_path() / (std::to_string(::getpid()) + "_content_fault.json");
};

TEST_F(ContentFaultTest, MeshWithBadBoundsIsAWarningNamingFileAndEntry) {
  // One good entry beside three faults: 1e38 still fits a float (largest about 3.4e38) but is
  // expected to be refused, rovescia has a minimum x of 1 above its maximum of 0, and testo has a
  // string where a number belongs.
  const std::string File = Write(R"({"assets": {
      "/Game/Fault/buona.buona": {"class": "StaticMesh", "bounds": [[0, 0, 0], [1, 1, 1]]},
      "/Game/Fault/enorme.enorme": {"class": "StaticMesh", "bounds": [[0, 0, 0], [1e38, 1, 1]]},
      "/Game/Fault/rovescia.rovescia": {"class": "StaticMesh", "bounds": [[1, 0, 0], [0, 1, 1]]},
      "/Game/Fault/testo.testo": {"class": "StaticMesh", "bounds": [["nan", 0, 0], [1, 1, 1]]}}})");
  FAssetCatalogue Assets;
  // Bad bounds cost an entry its bounds only; the catalogue itself is still accepted.
  ASSERT_TRUE(Assets.LoadFromFile(File));
  for (const char* Entry :
       {"/Game/Fault/enorme.enorme", "/Game/Fault/rovescia.rovescia", "/Game/Fault/testo.testo"}) {
    // Checked before this entry is loaded, so the warning has to come from reading the file.
    EXPECT_EQ(CountLines(ELogVerbosity::Warning, {File, Entry, "loads without bounds"}), 1)
        << Entry;
    const auto* Mesh = Cast<UStaticMesh>(Assets.Load(Entry));
    ASSERT_NE(Mesh, nullptr);
    EXPECT_FALSE(Mesh->bHasBounds);
  }
  // Still one line for each faulty entry after the loads, so making the meshes repeats no warning.
  EXPECT_EQ(CountAtLeast(ELogVerbosity::Warning), 3);
  EXPECT_TRUE(Cast<UStaticMesh>(Assets.Load("/Game/Fault/buona.buona"))->bHasBounds);
}

// A used asset that the catalogue makes of another kind than the class's record says.
void ListAMaterialAndATexture(TArray<ClassDependencyEntry>& List) {
  // The test's file makes both a Texture2D: finitura therefore contradicts its record here, while
  // immagine agrees and serves as the control.
  const char* Rows[][2] = {{"finitura", "Material"}, {"immagine", "Texture2D"}};
  for (const auto& [Name, Class] : Rows) {
    ClassDependencyEntry Entry;
    FillAssetDependencyEntry(Entry.ObjectRef, "/Game/FaultKinds", Name, Name, "/Script/Engine",
                             Class, "");
    List.push_back(Entry);
  }
}

TEST_F(ContentFaultTest, UsedAssetOfTheWrongKindIsOneErrorNamingFileAndEntry) {
  const std::string File = Write(R"({"assets": {
      "/Game/FaultKinds/finitura.finitura": {"class": "Texture2D"},
      "/Game/FaultKinds/immagine.immagine": {"class": "Texture2D"}}})");
  FAssetCatalogue Assets;
  ASSERT_TRUE(Assets.LoadFromFile(File));
  // The loader captures Assets by reference, so the previous one is kept and put back before this
  // local catalogue goes out of scope.
  const ContentLoaderType EngineLoader = SetContentLoader(
      [&Assets](const std::string& ObjectPath) { return Assets.Load(ObjectPath); }, File);
  auto* Class = NewObject<UDynamicClass>(FindOrCreateTypePackage("/Game/FaultKinds/Pannello"));
  ResolveClassUsedAssets(Class, &ListAMaterialAndATexture);
  SetContentLoader(EngineLoader);

  EXPECT_EQ(CountLines(ELogVerbosity::Error, {File, "/Game/FaultKinds/finitura.finitura"}), 1);
  // The one error is the only line of its gravity, so immagine resolved without complaint.
  EXPECT_EQ(CountAtLeast(ELogVerbosity::Warning), 1);
  // The refused asset still takes up an entry, which keeps immagine at index 1 as in the list.
  ASSERT_EQ(Class->UsedAssets.size(), 2u);
  EXPECT_TRUE(Cast<UTexture2D>(Class->UsedAssets[1]));
  Class->MarkPendingKill();
}

constexpr const char* PawnClass =
    "/Game/asset_data/blueprint/navigazione/navigazione_player.navigazione_player_C";
constexpr const char* HUDClass =
    "/Game/asset_data/blueprint/navigazione/navigazione_hud.navigazione_hud_C";

TEST_F(ContentFaultTest, LevelFaultsNameFileAndEntryAndTheRestLoads) {
  // The mode names the pawn class as controller and as HUD, and the HUD class as pawn, so all
  // three roles are wrong. Of the five actors, the second letto, sedia and tavolo each have one
  // fault.
  const std::string File =
      Write(std::string(R"({
      "gameMode": {"playerController": ")") +
            PawnClass + R"(", "hud": ")" + PawnClass + R"(", "pawn": ")" + HUDClass + R"("},
      "actors": [{"class": "/Script/Engine.Actor", "name": "letto"},
                 {"class": "/Script/Engine.Actor", "name": "letto"},
                 {"class": "/Game/Nessuna/classe.classe_C", "name": "sedia"},
                 {"class": "/Script/Engine.SceneComponent", "name": "tavolo"},
                 {"class": "/Script/Engine.Actor", "name": "armadio"}]})");
  FLevelDescription Level;
  ASSERT_TRUE(ReadLevelFile(File, Level));
  auto* World = NewObject<UWorld>(nullptr);
  // Keeps the world from garbage collection until the matching RemoveFromRoot at the end.
  World->AddToRoot();
  SpawnLevel(*World, Level);

  struct FExpected {
    const char* Where;
    const char* What;
  };
  // Actor positions count from 0 in file order, so the second letto is actors[1].
  const FExpected Faults[] = {
      {"gameMode.playerController", "is not a player controller class"},
      {"gameMode.hud", "is not a HUD class"},
      {"gameMode.pawn", "is not a pawn class"},
      {"actors[1].name", "already has an actor named 'letto'"},
      {"actors[2].class", "cannot load an actor class '/Game/Nessuna/classe.classe_C'"},
      {"actors[3].class", "is not an actor class"},
  };
  for (const FExpected& Fault : Faults) {
    // File and place are joined into one text and must stand together in the message; the
    // description may be anywhere in the same line.
    EXPECT_EQ(CountLines(ELogVerbosity::Error, {File + ": " + Fault.Where + ": ", Fault.What}), 1)
        << Fault.Where;
  }
  // Six faults, six lines: none is reported twice, and none leads to a further warning.
  EXPECT_EQ(CountAtLeast(ELogVerbosity::Warning), int(std::size(Faults)));
  // A class of the wrong kind leaves its role null.
  EXPECT_EQ(World->GameMode.PlayerControllerClass, nullptr);
  EXPECT_EQ(World->GameMode.HUDClass, nullptr);
  EXPECT_EQ(World->GameMode.DefaultPawnClass, nullptr);
  TArray<std::string> Names;
  for (AActor* Actor : World->GetActors()) Names.push_back(Actor->GetName());
  // A fault drops its own actor only: the second letto is not spawned under another name, and
  // armadio, after three faulty entries, still loads.
  EXPECT_EQ(Names, (TArray<std::string>{"letto", "armadio"}));
  World->RemoveFromRoot();
  World->CleanupWorld();
}

}  // namespace
