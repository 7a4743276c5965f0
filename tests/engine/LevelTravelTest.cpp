/*
 * Checks travel between maps on a running engine, and the reading of level files without one. The
 * LevelTravelTest fixture starts the engine and then clears the log, so that a test counts only
 * what it causes; engine and log are both reached through global accessors. Travel is requested
 * with a console command or SetClientTravel and happens during the next Tick, so the travel tests
 * tick before they look at the map name. The LevelFileTest cases write text to a temporary file
 * and expect a refusal with one error that gives the place.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Core/Log.h"
#include "Engine/LevelLoader.h"
#include "Engine/World.h"
#include "Launch/EngineLoop.h"

namespace {

class LevelTravelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SavedDir =
        std::filesystem::temp_directory_path() /
        ("quorvella_travel_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    FEngineStartup Startup;
    Startup.ContentDir = QUORVELLA_CONTENT_DIR;
    Startup.SavedDir = SavedDir.string();
    ASSERT_TRUE(EngineLoop::Init(Startup));
    FOutputLog::Get().Clear();
  }
  // The engine exits before the directory it was given for saving is removed.
  void TearDown() override {
    EngineLoop::Exit();
    std::filesystem::remove_all(SavedDir);
  }
  std::filesystem::path SavedDir;
};

// The process id in the name keeps test processes that run side by side apart. The stream is a
// temporary, so the file is flushed and closed at the end of that statement, before a reader gets
// the path. The caller removes the file.
std::string WriteTemp(const std::string& Name, const std::string& Content) {
  const auto Path = std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + Name);
  std::ofstream(Path) << Content;
  return Path.string();
}

}  // namespace

TEST_F(LevelTravelTest, OpenTravelsAtTheEndOfTheFrame) {
  UWorld* Launch = FEngine::Get().GetWorld();
  ASSERT_EQ(Launch->GetMapName(), "avvio");
  EXPECT_TRUE(FEngine::Get().Exec("open navigazione02"));
  // Exec has accepted the command, but the old world stays current until the Tick below.
  EXPECT_EQ(FEngine::Get().GetWorld(), Launch);
  FEngine::Get().Tick();
  ASSERT_NE(FEngine::Get().GetWorld(), nullptr);
  EXPECT_EQ(FEngine::Get().GetWorld()->GetMapName(), "navigazione02");
  // Nothing of the launch menu's is pending; only the day level that the room's day and night
  // switch requests as it begins play, until it has loaded.
  const FLatentActionManager& Latent = FEngine::Get().GetWorld()->GetLatentActionManager();
  EXPECT_EQ(Latent.NumPending(), 1);
  // Latent refers to the manager of the current world, so these ticks must not travel. After
  // StreamingRequestFrames of them the one pending request is done.
  for (int32 Frame = 0; Frame < FEngine::Get().GetWorld()->StreamingRequestFrames; ++Frame) {
    FEngine::Get().Tick();
  }
  EXPECT_EQ(Latent.NumPending(), 0);
}

// The names cover an unknown map, paths that climb out of the maps, a space and an empty name.
// Each is refused during the Tick with one error.
TEST_F(LevelTravelTest, AMapThatDoesNotExistIsAnErrorAndTheLevelStays) {
  const char* Names[] = {"nessuna_stanza", "../Config/DefaultEngine", "/etc/passwd", "a b", ""};
  for (const char* Name : Names) {
    FOutputLog::Get().Clear();
    FEngine::Get().SetClientTravel(Name);
    FEngine::Get().Tick();
    EXPECT_EQ(FEngine::Get().GetWorld()->GetMapName(), "avvio") << Name;
    EXPECT_EQ(FOutputLog::Get().Count("LogEngine", "no such map"), 1) << Name;
  }
}

TEST_F(LevelTravelTest, UnknownConsoleCommandIsReportedAndChangesNothing) {
  EXPECT_FALSE(FEngine::Get().Exec("teletrasporta ovunque"));
  EXPECT_EQ(FOutputLog::Get().Count("LogConsole", "not recognized"), 1);
  // 0x0 has the right form but no usable size, and banana has no numbers at all. Both count as a
  // bad resolution and leave the current one as it was.
  FEngine::Get().Exec("r.setres 0x0");
  FEngine::Get().Exec("r.setres banana");
  EXPECT_EQ(FEngine::Get().GetSystemResolution(), (FIntPoint{1920, 1080}));
  EXPECT_EQ(FOutputLog::Get().Count("LogConsole", "bad resolution"), 2);
}

TEST(LevelFileTest, MalformedLevelFilesAreReportedWithTheirPlace) {
  struct FCase {
    const char* Content;
    const char* Expected;
  };
  // A value of the wrong kind is placed by its path in the JSON, a parse failure by line and
  // column. The text that ends after its 12th character is malformed at column 13. 1e400 overflows
  // a double and so fails in the parser, whereas 1e300 fits a double but not a float and is
  // refused later, under the name of its field.
  const FCase Cases[] = {
      {R"({"gameMode": {"hud": 5}})", "gameMode.hud: expected a string"},
      {R"({"actors": [{"name": "x"}]})", "actors[0]: missing \"class\""},
      {R"({"actors": [{"class": "/Game/A.A_C", "location": [1, 2]}]})",
       "actors[0].location: expected [x, y, z]"},
      {R"({"playerStart": {"location": "here"}})", "playerStart.location"},
      {R"({"streamingLevels": ["../up"]})", "streamingLevels: expected level names"},
      {R"({"actors": [)", "malformed at line 1, column 13"},
      {R"({"actors": [{"class": "/Game/A.A_C", "location": [1e400, 0, 0]}]})",
       "malformed at line 1, column 51: number overflow parsing '1e400'"},
      {"{\n  \"actors\": [\n    {\"class\": \"/Game/A.A_C\", \"rotation\": [0, -1e999, 0]}\n  ]\n}",
       "malformed at line 3, column 46: number overflow parsing '-1e999'"},
      {R"({"actors": [{"class": "/Game/A.A_C", "location": [1e300, 0, 0]}]})",
       "actors[0].location: expected [x, y, z] of finite numbers in range"},
  };
  for (const FCase& Case : Cases) {
    const std::string Path = WriteTemp("quorvella_level.json", Case.Content);
    FOutputLog::Get().Clear();
    FLevelDescription Level;
    EXPECT_FALSE(ReadLevelFile(Path, Level)) << Case.Content;
    EXPECT_EQ(FOutputLog::Get().Count("LogLoad", Case.Expected), 1) << Case.Content;
    EXPECT_EQ(FOutputLog::Get().Count("LogLoad", Path), 1) << Case.Content;
    std::filesystem::remove(Path);
  }
}

TEST(LevelFileTest, DeepNestingIsRefusedWithoutExhaustingTheStack) {
  // A parser that recursed once per bracket would need 200000 nested calls, so the refusal has to
  // come at the limit of 64 and not after the whole text is read.
  constexpr size_t Depth = 200000;
  for (const char* Key : {"components", "variables"}) {
    SCOPED_TRACE(Key);
    const std::string Content = std::string(R"({"actors": [{"class": "/Game/A.A_C", ")") + Key +
                                R"(": {"x": )" + std::string(Depth, '[') + std::string(Depth, ']') +
                                "}}]}";
    const std::string Path = WriteTemp("quorvella_deep_level.json", Content);
    FOutputLog::Get().Clear();
    FLevelDescription Level;
    EXPECT_FALSE(ReadLevelFile(Path, Level));
    EXPECT_EQ(FOutputLog::Get().Count("LogLoad", "nested deeper than 64 levels at line 1"), 1);
    std::filesystem::remove(Path);
  }
}

TEST_F(LevelTravelTest, OpenTakesMapNamesAsTheEngineDoes) {
  struct FCase {
    const char* Command;
    const char* MapAfter;  // the map once the frame has ended
  };
  // The cases run in sequence on one engine, so MapAfter can depend on the case before: "open
  // ?listen" has an empty name and leaves navigazione01 where it was. Options must be cut at the
  // first question mark before the last slash is sought, or the Avvio case would yield
  // GameModeBase.
  const FCase Cases[] = {
      {"open NAVIGAZIONE01", "navigazione01"},
      {"open navigazione02?listen", "navigazione02"},
      {"open Avvio?game=/Script/Engine.GameModeBase?name=x", "avvio"},
      {"open /Game/Maps/Navigazione01.navigazione01?listen", "navigazione01"},
      // Only the name counts, so no path can lead outside the maps.
      {"open ../../Maps/avvio", "avvio"},
      {"open navigazione01?", "navigazione01"},
      {"open ?listen", "navigazione01"},
      {"open avvio.json", "avvio"},
      {"open avvio;rm", "avvio"},
  };
  for (const FCase& Case : Cases) {
    SCOPED_TRACE(Case.Command);
    FEngine::Get().Exec(Case.Command);
    FEngine::Get().Tick();
    EXPECT_EQ(FEngine::Get().GetWorld()->GetMapName(), Case.MapAfter);
  }
  // Names that are not plain identifiers are refused with one error each.
  EXPECT_EQ(FOutputLog::Get().Count("LogEngine", "no such map"), 2);
}

TEST_F(LevelTravelTest, TravelLeavesNoObjectsBehind) {
  auto VisitBothLevels = [] {
    for (const char* Map : {"navigazione01", "avvio"}) {
      FEngine::Get().SetClientTravel(Map);
      // Running for 3.5 seconds instead of one tick also covers objects made while the level
      // plays.
      FEngine::Get().AdvanceSeconds(3.5f);
    }
    return int32(FObjectArray::Get().AllObjects().size());
  };
  VisitBothLevels();  // the first visit builds the classes and loads the content
  // The second round is the baseline, and a third that ends with the same count shows that a round
  // adds no objects.
  const int32 AfterSecond = VisitBothLevels();
  EXPECT_EQ(VisitBothLevels(), AfterSecond);
}
