// The visitor console run as a person runs it, fed lines that a person gets wrong.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Core/Log.h"
#include "CoreUObject/Name.h"
#include "InputCore/Keys.h"
#include "support/RunProgram.h"

namespace fs = std::filesystem;

namespace {

using TestSupport::FRunResult;
using TestSupport::Quoted;
using TestSupport::RunCommand;

class VisitorConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WorkDir = fs::temp_directory_path() / ("quorvella-console-" + std::to_string(::getpid()));
    fs::remove_all(WorkDir);
    fs::create_directories(WorkDir);
  }
  void TearDown() override {
    std::error_code Ignored;
    fs::remove_all(WorkDir, Ignored);
  }
  // Runs the program on a script of the lines; its whole output.
  std::string RunScript(const std::string& Script,
                        const std::string& ContentDir = QUORVELLA_CONTENT_DIR) {
    const FRunResult Result = TestSupport::RunProgram({.Script = Script, .ContentDir = ContentDir});
    EXPECT_EQ(Result.ExitStatus, 0) << Result.Output;
    return Result.Output;
  }
  static void ExpectNoRawControlCharacters(const std::string& Output) {
    for (const char Control : {'\x1b', '\x07'}) {
      EXPECT_EQ(Output.find(Control), std::string::npos) << int(Control) << "\n" << Output;
    }
  }
  fs::path WorkDir;
};

}  // namespace

TEST_F(VisitorConsoleTest, BadLinesGetAClearErrorAndTheSessionGoesOn) {
  const std::string Output = RunScript(
      "hold LMB\n"
      "release LMB\n"
      "hold w\n"
      "release w\n"
      "bad\x1b[2J\x07\n"
      "point pulsante\x1b]0;title\x07\n"
      "run \xc2\x9b"
      "31m\n"
      "run open \x1b[2J\n"
      "log 3000000000\n"
      "log 0\n"
      "log -5\n"
      "log 2x\n"
      "help\n"
      "screen\n");
  struct FExpected {
    const char* Text;
  };
  const FExpected Expected[] = {
      {"hold: unknown key \"LMB\"; the keys are: A B C"},
      {"release: unknown key \"LMB\"; the keys are:"},
      {"unknown command \"bad\\x1b[2J\\x07\""},
      {"no visible widget named \"pulsante\\x1b]0;title\\x07\""},
      {"Command not recognized: \\u009b31m"},
      {"usage: log [COUNT]"},
      {"positive DY moves it down the screen"},
      // help keeps its columns apart, however long the arguments.
      {"  point     WIDGET | ACTOR.COMPONENT | X Y  move the pointer"},
      {"map avvio"},
  };
  for (const FExpected& Line : Expected) {
    EXPECT_NE(Output.find(Line.Text), std::string::npos) << Line.Text << "\n" << Output;
  }
  // Every key the error lists, in the engine's order; the left button among them.
  std::string KeyList = " the keys are:";
  for (const FKey& Key : EKeys::GetButtonKeys()) KeyList += " " + Key.GetFName().ToString();
  EXPECT_NE(Output.find(KeyList + "\n"), std::string::npos) << Output;
  EXPECT_NE(KeyList.find(" LeftMouseButton"), std::string::npos);
  // "hold w" names a key: no error for it; no raw control character reaches the terminal.
  EXPECT_EQ(Output.find("unknown key \"w\""), std::string::npos) << Output;
  for (const char Control : {'\x1b', '\x07'}) {
    EXPECT_EQ(Output.find(Control), std::string::npos) << int(Control) << "\n" << Output;
  }
  EXPECT_EQ(Output.find("\xc2\x9b"), std::string::npos) << Output;
  // "log 0", "log -5" and "log 2x" are refused; the huge count shows what is kept.
  size_t Usages = 0;
  for (size_t At = Output.find("usage: log"); At != std::string::npos;
       At = Output.find("usage: log", At + 1)) {
    ++Usages;
  }
  EXPECT_EQ(Usages, 3u) << Output;
}

// Names typed at the console and texts from content reach the terminal through the one escaping
// rule, whichever listing prints them.
TEST_F(VisitorConsoleTest, TypedNamesAndContentTextsAreEscaped) {
  const fs::path Content = WorkDir / "content";
  fs::copy(QUORVELLA_CONTENT_DIR, Content, fs::copy_options::recursive);
  const fs::path Map = Content / "Maps" / "navigazione01.json";
  std::string Text;
  {
    std::ifstream In(Map, std::ios::binary);
    Text.assign(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
  }
  const std::string Placed = "\"actors\": [";
  const size_t At = Text.find(Placed);
  ASSERT_NE(At, std::string::npos);
  Text.insert(At + Placed.size(),
              R"({"class": "/Script/Engine.Actor", "name": "letto\u001b[2J",
                  "tags": ["tag\u0007"], "components": {"parte\u001b]0": {"class":
                  "StaticMeshComponent"}}},)");
  std::ofstream(Map, std::ios::binary | std::ios::trunc) << Text;

  const std::string Output = RunScript(
      "run open navigazione01\n"
      "point letto\x1b[2J.anta\n"
      "point letto\x1b[2J.parte\x07\n"
      "scene sedia\x1b[31m\n"
      "scene letto\x1b[2J\n"
      "scene\n",
      Content.string());
  const char* const Expected[] = {
      "no scene component named \"parte\\x07\" in letto\\x1b[2J",
      "no actor named \"sedia\\x1b[31m\"; actors:",
      "  letto\\x1b[2J (Actor)",
      "    parte\\x1b]0 (StaticMeshComponent)",
      "#tag\\x07",
  };
  for (const char* Line : Expected) {
    EXPECT_NE(Output.find(Line), std::string::npos) << Line << "\n" << Output;
  }
  ExpectNoRawControlCharacters(Output);
}

// A line longer than the console takes is cut, with one message, and the session goes on; a
// session whose input fails says so and ends with a failing status.
TEST_F(VisitorConsoleTest, OverlongLineIsCutAndAFailedInputEndsWithAnError) {
  const std::string Output =
      RunScript("wait " + std::string(3'000'000, '1') + "\nscreen\nwait 0.1\nscreen\n");
  EXPECT_EQ(Output.find("line longer than 4096 bytes: the rest of it is dropped"),
            Output.rfind("line longer than"))
      << Output;
  EXPECT_NE(Output.find("line longer than 4096 bytes"), std::string::npos) << Output;
  EXPECT_NE(Output.find("wait: SECONDS must be a number"), std::string::npos) << Output;
  EXPECT_NE(Output.find("map avvio"), std::string::npos) << Output;
  EXPECT_LT(Output.size(), 20'000u);

  const fs::path Directory = WorkDir / "not-a-stream";
  fs::create_directories(Directory);
  const FRunResult Failed = RunCommand(
      "sh -c " + Quoted(Quoted(QUORVELLA_APP_PATH) + " --content " + Quoted(QUORVELLA_CONTENT_DIR) +
                        " --saved " + Quoted((WorkDir / "saved").string()) + " < " +
                        Quoted(Directory.string())));
  EXPECT_EQ(Failed.ExitStatus, 1) << Failed.Output;
  EXPECT_NE(Failed.Output.find("the session ends on an error"), std::string::npos) << Failed.Output;
}

TEST(TypedNameLookupTest, FindsWithoutAddingNames) {
  const std::string Typed = "nome_mai_visto_" + std::to_string(::getpid());
  EXPECT_EQ(EKeys::FindButtonKey(Typed), std::nullopt);
  EXPECT_EQ(EKeys::FindButtonKey("leftmousebutton"), EKeys::LeftMouseButton);
  EXPECT_TRUE(FName(Typed, FNAME_Find).IsNone());
}

TEST(ControlCharacterTest, EscapedForTheTerminal) {
  const std::pair<std::string, std::string> Cases[] = {
      {"plain text", "plain text"},
      {"a\x1b[31mb", "a\\x1b[31mb"},
      {"tab\tend\r\n", "tab\\x09end\\x0d\\x0a"},
      {"del\x7f", "del\\x7f"},
      {"csi\xc2\x9b", "csi\\u009b"},
      {"qualit\xc3\xa0 grafica", "qualit\xc3\xa0 grafica"},
      {"nbsp\xc2\xa0", "nbsp\xc2\xa0"},
      {std::string("nul\0x", 5), "nul\\x00x"},
  };
  for (const auto& [Text, Escaped] : Cases) EXPECT_EQ(EscapeControlCharacters(Text), Escaped);
}

TEST_F(VisitorConsoleTest, ListingsLeaveNoNumberFormatBehind) {
  // The screen and where listings format numbers their own way; the scene listing after them
  // still prints the wardrobe's place as it does at first.
  const std::string Output = RunScript(
      "run open navigazione01\n"
      "wait 0.1\n"
      "scene armadio\n"
      "screen\n"
      "where\n"
      "scene armadio\n");
  const std::string Place = "armadio (animazione_C) at (250, 160, 0)";
  const size_t First = Output.find(Place);
  ASSERT_NE(First, std::string::npos) << Output;
  EXPECT_NE(Output.find(Place, First + 1), std::string::npos) << Output;
  EXPECT_NE(Output.find("standing at (0.00, 0.00, 90.00)"), std::string::npos) << Output;
}
