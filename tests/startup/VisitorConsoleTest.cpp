// The visitor console run as a person runs it, fed lines that a person gets wrong.

#include <gtest/gtest.h>

#include <string>

#include "Core/Log.h"
#include "CoreUObject/Name.h"
#include "InputCore/Keys.h"
#include "support/RunProgram.h"

namespace {

using TestSupport::FRunResult;

// Runs the program on a script of the lines; its whole output.
std::string RunScript(const std::string& Script) {
  const FRunResult Result = TestSupport::RunProgram({.Script = Script});
  EXPECT_EQ(Result.ExitStatus, 0) << Result.Output;
  return Result.Output;
}

}  // namespace

TEST(VisitorConsoleTest, BadLinesGetAClearErrorAndTheSessionGoesOn) {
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

TEST(VisitorConsoleTest, ListingsLeaveNoNumberFormatBehind) {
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
