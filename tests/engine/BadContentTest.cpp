/*
 * Starts the engine on damaged content and checks that it reports the damage and either refuses to
 * start or keeps its current map. Each test gets a fresh copy of the shipped content, spoils it
 * through Write or a file system call, and then calls Start. The outcome is read from the
 * process-wide log and from the world's map name, so the log is cleared before each case that
 * counts errors.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Core/Log.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "Launch/EngineLoop.h"

namespace fs = std::filesystem;

namespace {

// A copy of the content that each test damages in its own way.
class BadContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static int Counter = 0;
    // The process id separates parallel runs, and the counter separates the tests within one
    // process.
    Root = fs::temp_directory_path() / ("quorvella-bad-content-" + std::to_string(::getpid()) +
                                        "-" + std::to_string(Counter++));
    // fs::copy without an overwrite option fails on files that exist, so a folder left under the
    // same process id must go first.
    fs::remove_all(Root);
    fs::create_directories(Root);
    fs::copy(QUORVELLA_CONTENT_DIR, Content(), fs::copy_options::recursive);
    FOutputLog::Get().Clear();
  }
  void TearDown() override {
    // Runs before the folder is removed, and also after a test whose start was refused.
    EngineLoop::Exit();
    // The overload with an error code keeps a failed removal from throwing out of the teardown.
    std::error_code Ignored;
    fs::remove_all(Root, Ignored);
  }

  fs::path Content() const { return Root / "content"; }
  void Write(const fs::path& RelativePath, const std::string& Text) const {
    std::ofstream(Content() / RelativePath, std::ios::binary | std::ios::trunc) << Text;
  }
  bool Start() const {
    FEngineStartup Startup;
    Startup.ContentDir = Content().string();
    Startup.SavedDir = (Root / "saved").string();
    return EngineLoop::Init(Startup);
  }
  static std::string MapName() {
    return FEngine::Get().GetWorld() ? FEngine::Get().GetWorld()->GetMapName() : std::string();
  }
  static int Errors(const std::string& Contains) {
    int Count = 0;
    for (const FLogLine& Line : FOutputLog::Get().Lines()) {
      // The condition adds 1 or 0, so a line counts once however often it holds the text.
      Count += Line.Verbosity == ELogVerbosity::Error &&
               Line.Message.find(Contains) != std::string::npos;
    }
    return Count;
  }
  // Opens a map from the console and lets the frame end, where travel happens.
  static void Open(const std::string& Map) {
    FEngine::Get().Exec("open " + Map);
    FEngine::Get().Tick();
  }

  fs::path Root;
};

TEST_F(BadContentTest, MapsThatCannotBeReadLeaveTheSessionWhereItWas) {
  ASSERT_TRUE(Start());
  ASSERT_EQ(MapName(), "avvio");
  // 1e400 is valid JSON grammar but above the largest double, about 1.8e308. Its first digit is
  // the 34th character, the column the error names.
  Write("Maps/fuori_scala.json", R"({"playerStart": {"location": [0, 1e400, 0]}})");
  // The brackets balance, so the depth of 200000 against a limit of 64 is the only fault.
  Write("Maps/profonda.json", R"({"actors": [{"class": "Actor", "variables": {"x": )" +
                                  std::string(200000, '[') + std::string(200000, ']') + "}}]}");
  // A relative target is resolved in the link's own folder, so this link leads to itself.
  fs::create_symlink("anello.json", Content() / "Maps/anello.json");
  // Opening a pipe to read normally blocks until a writer comes, so a loader that just opened it
  // would hang here.
  ASSERT_EQ(::mkfifo((Content() / "Maps/tubo.json").c_str(), 0600), 0);
  struct FCase {
    const char* Map;
    const char* Error;
  };
  const FCase Cases[] = {
      {"fuori_scala", "fuori_scala.json: malformed at line 1, column 34: number overflow"},
      {"profonda", "profonda.json: nested deeper than 64 levels at line 1"},
      {"anello", "Failed to load map 'anello'"},
      {"tubo", "Failed to load map 'tubo'"},
  };
  for (const FCase& Case : Cases) {
    SCOPED_TRACE(Case.Map);
    // Without this the count of 1 below would include errors of the earlier cases.
    FOutputLog::Get().Clear();
    Open(Case.Map);
    EXPECT_EQ(Errors(Case.Error), 1);
    EXPECT_EQ(MapName(), "avvio");
  }
  // The session goes on.
  Open("navigazione01");
  // After four refused maps the same session still travels to a good one.
  EXPECT_EQ(MapName(), "navigazione01");
}

TEST_F(BadContentTest, CatalogueThatCannotBeReadStopsTheStartWithItsPlace) {
  struct FCase {
    const char* What;
    std::string Text;
    const char* Error;
  };
  const FCase Cases[] = {
      {"number out of range",
       "{\"assets\": {\n  \"/Game/A/b.b\": {\"class\": \"Texture2D\", \"size\": [4, 1e400]}}}",
       "assets.json: malformed at line 2, column 53: number overflow parsing '1e400'"},
      {"deep entry",
       R"({"assets": {"/Game/A/b.b": {"class": "Texture2D", "x": )" + std::string(200000, '[') +
           std::string(200000, ']') + "}}}",
       "assets.json: nested deeper than 64 levels at line 1"},
  };
  // The engine is started again in the same process after a refused start; Write truncates, so
  // each case replaces the catalogue whole.
  for (const FCase& Case : Cases) {
    SCOPED_TRACE(Case.What);
    Write("assets.json", Case.Text);
    FOutputLog::Get().Clear();
    EXPECT_FALSE(Start());
    EXPECT_EQ(Errors(Case.Error), 1);
  }
}

TEST_F(BadContentTest, PipeInPlaceOfTheCatalogueIsRefusedAtOnce) {
  // mkfifo fails on a name that exists, so the copied catalogue is removed first.
  fs::remove(Content() / "assets.json");
  ASSERT_EQ(::mkfifo((Content() / "assets.json").c_str(), 0600), 0);
  EXPECT_FALSE(Start());
  EXPECT_EQ(Errors("assets.json: it is not a regular file"), 1);
}

TEST_F(BadContentTest, SymlinkLoopInPlaceOfTheCatalogueIsAnError) {
  fs::remove(Content() / "assets.json");
  fs::create_symlink("assets.json", Content() / "assets.json");
  EXPECT_FALSE(Start());
  EXPECT_EQ(Errors("assets.json: it cannot be opened"), 1);
}

}  // namespace
