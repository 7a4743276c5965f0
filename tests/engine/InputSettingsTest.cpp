/*
 * Checks how axis mappings are read from ini text, and that mappings read from a file drive the
 * visitor. The table tests wrap a few lines in an input section with ReadText, compare the
 * mappings in order and then look at the warnings in the global FOutputLog, which is why each case
 * clears that log first. The fixture test at the end restarts the engine on a copy of the content
 * with another input file in it, then measures walking and looking.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Core/IniFile.h"
#include "Core/Log.h"
#include "Engine/InputSettings.h"
#include "Launch/EngineLoop.h"
#include "walkthrough/WalkthroughFixture.h"

namespace fs = std::filesystem;

namespace {

// Both the direct load and the walk use this file, so its mappings are checked first as data and
// then, for W and the mouse, in motion.
const fs::path EngineWrittenInput =
    fs::path(QUORVELLA_TEST_DIR) / "engine/fixtures/DefaultInput.ini";

struct FExpectedMapping {
  const char* AxisName;
  const char* Key;
  float Scale;
};

// The size check is an ASSERT, so a mismatch leaves this helper before the loop could index past
// the end of Actual. It ends only the helper: the calling test goes on to its next check.
void ExpectMappings(const TArray<FInputAxisKeyMapping>& Actual,
                    const std::vector<FExpectedMapping>& Expected) {
  ASSERT_EQ(Actual.size(), Expected.size());
  for (size_t Index = 0; Index < Expected.size(); ++Index) {
    SCOPED_TRACE(Index);
    EXPECT_EQ(Actual[Index].AxisName, FName(Expected[Index].AxisName));
    EXPECT_EQ(Actual[Index].Key, FKey(Expected[Index].Key));
    EXPECT_FLOAT_EQ(Actual[Index].Scale, Expected[Index].Scale);
  }
}

// Collects copies of the LogInput warnings logged since the last Clear. Lines of another category
// or verbosity do not count.
std::vector<std::string> InputWarnings() {
  std::vector<std::string> Found;
  for (const FLogLine& Line : FOutputLog::Get().Lines()) {
    if (Line.Category == "LogInput" && Line.Verbosity == ELogVerbosity::Warning) {
      Found.push_back(Line.Message);
    }
  }
  return Found;
}

TArray<FInputAxisKeyMapping> ReadText(const std::string& Body) {
  FIniFile Ini;
  Ini.Parse("[/Script/Engine.InputSettings]\n" + Body);
  return ReadAxisMappings(Ini, "Input.ini");
}

TEST(InputSettingsTest, EngineWrittenFileGivesEveryMapping) {
  FOutputLog::Get().Clear();
  TArray<FInputAxisKeyMapping> Mappings;
  ASSERT_TRUE(LoadAxisMappings(EngineWrittenInput.string(), Mappings));
  ExpectMappings(Mappings, {
                               {"Muovi_Avanti/Indietro", "W", 1},
                               {"Muovi_Avanti/Indietro", "S", -1},
                               {"Muovi_Destra/Sinistra", "D", 1},
                               {"Muovi_Destra/Sinistra", "A", -1},
                               {"Guarda_Destra/Sinistra", "MouseX", 1},
                               {"Guarda_Alto/Basso", "MouseY", -1},
                               {"Zoom", "MouseWheelAxis", 1},
                           });
  EXPECT_TRUE(InputWarnings().empty());
}

// The prefix of a key decides what happens to the array built so far: plus adds unless an equal
// mapping is there, dot adds regardless, minus removes, bang empties, and no prefix overwrites the
// first entry. After W and S, a plain line for X leaves X, S. Equality is that of the parsed
// fields, so Key="W" with 1.f matches Key=W with 1.000000.
TEST(InputSettingsTest, ArrayOperationsFollowTheEngine) {
  struct FCase {
    const char* What;
    std::string Body;
    std::vector<FExpectedMapping> Expected;
  };
  const std::string W = "(AxisName=\"Avanti\",Scale=1.000000,Key=W)";
  const std::string S = "(AxisName=\"Avanti\",Scale=-1.000000,Key=S)";
  const FCase Cases[] = {
      {"plus adds once",
       "+AxisMappings=" + W + "\n+AxisMappings=" + W + "\n",
       {{"Avanti", "W", 1}}},
      {"plus compares the mapping, not the text",
       "+AxisMappings=" + W + "\n+AxisMappings=(Key=\"W\",AxisName=Avanti,Scale=1.f)\n",
       {{"Avanti", "W", 1}}},
      {"dot adds a duplicate",
       "+AxisMappings=" + W + "\n.AxisMappings=" + W + "\n",
       {{"Avanti", "W", 1}, {"Avanti", "W", 1}}},
      {"minus removes",
       "+AxisMappings=" + W + "\n+AxisMappings=" + S + "\n-AxisMappings=" + W + "\n",
       {{"Avanti", "S", -1}}},
      {"minus of a missing line does nothing",
       "+AxisMappings=" + S + "\n-AxisMappings=" + W + "\n",
       {{"Avanti", "S", -1}}},
      {"bang clears what came before",
       "+AxisMappings=" + W + "\n!AxisMappings=ClearArray\n+AxisMappings=" + S + "\n",
       {{"Avanti", "S", -1}}},
      {"plain key replaces the first",
       "+AxisMappings=" + W + "\n+AxisMappings=" + S + "\nAxisMappings=(AxisName=Indietro,Key=X)\n",
       {{"Indietro", "X", 1}, {"Avanti", "S", -1}}},
      {"scale defaults to one",
       "+AxisMappings=(AxisName=\"Avanti\",Key=W)\n",
       {{"Avanti", "W", 1}}},
      {"spaces around fields",
       "+AxisMappings=( AxisName = \"Avanti\" , Scale = 0.07f , Key = W )\n",
       {{"Avanti", "W", 0.07f}}},
      {"key names are case-blind",
       "+axismappings=(axisname=\"Avanti\",scale=+2,key=W)\n",
       {{"Avanti", "W", 2}}},
  };
  for (const FCase& Case : Cases) {
    SCOPED_TRACE(Case.What);
    FOutputLog::Get().Clear();
    ExpectMappings(ReadText(Case.Body), Case.Expected);
    EXPECT_TRUE(InputWarnings().empty());
  }
}

// Each bad line stands between two copies of the same good line. One mapping is expected, not two,
// because plus adds an equal mapping once.
TEST(InputSettingsTest, EachUnreadableLineGetsOneWarningAndTheOthersKeepWorking) {
  const std::string Good = "+AxisMappings=(AxisName=\"Avanti\",Scale=1.0,Key=W)\n";
  struct FCase {
    const char* What;
    std::string Line;
    const char* Reason;
  };
  // Reason is a fragment sought inside the warning. 1e400 and 1e-400 lie outside even the range of
  // a double, while inf is a form that the standard number parsers accept and that must still be
  // refused. The line without an equals sign is already a bad line to FIniFile, yet it has to come
  // out as a warning with its place like the others.
  const FCase Cases[] = {
      {"scale overflows", "+AxisMappings=(AxisName=\"A\",Scale=1e400,Key=S)", "out of the range"},
      {"scale underflows", "+AxisMappings=(AxisName=\"A\",Scale=1e-400,Key=S)", "out of the range"},
      {"scale is a word", "+AxisMappings=(AxisName=\"A\",Scale=uno,Key=S)", "not a number"},
      {"scale is not finite", "+AxisMappings=(AxisName=\"A\",Scale=inf,Key=S)", "not a number"},
      {"no key", "+AxisMappings=(AxisName=\"A\",Scale=1.0)", "no Key"},
      {"no axis", "+AxisMappings=(Scale=1.0,Key=S)", "no AxisName"},
      {"unknown field", "+AxisMappings=(AxisName=\"A\",Scael=-1.0,Key=S)", "unknown field Scael"},
      {"unclosed quote", "+AxisMappings=(AxisName=\"A,Scale=1.0,Key=S)", "not closed"},
      {"not a struct", "+AxisMappings=AxisName=A", "struct"},
      {"key is not a name", "+AxisMappings=(AxisName=\"A\",Key=\"S;rm\")", "not a key name"},
      {"cut line", "+AxisMappings=(AxisName=\"A\",Sc", "struct"},
      {"no equals sign", "AxisMappings", "Key=Value"},
      {"control characters", "+AxisMappings=(AxisName=\"A\x1b[2J\",Key=S)", "control"},
  };
  for (const FCase& Case : Cases) {
    SCOPED_TRACE(Case.What);
    FOutputLog::Get().Clear();
    ExpectMappings(ReadText(Good + Case.Line + "\n" + Good), {{"Avanti", "W", 1}});
    const std::vector<std::string> Warnings = InputWarnings();
    // An ASSERT, because the checks below index Warnings[0].
    ASSERT_EQ(Warnings.size(), 1u);
    EXPECT_NE(Warnings[0].find("Input.ini:3:"), std::string::npos) << Warnings[0];
    EXPECT_NE(Warnings[0].find(Case.Reason), std::string::npos) << Warnings[0];
    // The control character case holds a raw escape character, which a terminal would act on if
    // the warning repeated it.
    EXPECT_EQ(Warnings[0].find('\x1b'), std::string::npos);
  }
}

TEST(InputSettingsTest, AFileOfGarbageIsReportedBriefly) {
  FOutputLog::Get().Clear();
  std::string Body;
  for (int Line = 0; Line < 500; ++Line) Body += "+AxisMappings=(\n";
  EXPECT_TRUE(ReadText(Body).empty());
  // With 480 of the 500 lines left to the closing summary, 20 are reported singly, which makes 21
  // warnings at most.
  EXPECT_LE(InputWarnings().size(), 21u);
  EXPECT_NE(InputWarnings().back().find("480 more"), std::string::npos);
}

// The visitor walks and looks with the mappings of an engine-written file dropped into the
// content in place of ours.
class EngineWrittenInputWalkTest : public WalkthroughTest::FWalkthroughFixture {
 protected:
  // The base SetUp comes first and the engine is then stopped, so that it can start again on the
  // copy. The input file has to be replaced before Init, which starts the engine with that
  // content.
  void SetUp() override {
    FWalkthroughFixture::SetUp();
    StopEngine();
    ContentCopy = SavedDir / "content";
    fs::copy(QUORVELLA_CONTENT_DIR, ContentCopy, fs::copy_options::recursive);
    // The recursive copy has already put the usual DefaultInput.ini there, and copy_file fails on
    // an existing target unless it is told to overwrite.
    fs::copy_file(EngineWrittenInput, ContentCopy / "Config/DefaultInput.ini",
                  fs::copy_options::overwrite_existing);
    FEngineStartup Startup;
    Startup.ContentDir = ContentCopy.string();
    Startup.SavedDir = SavedDir.string();
    Startup.Map = "navigazione01";
    ASSERT_TRUE(EngineLoop::Init(Startup));
    // The input state is reached through a global accessor, so keys still held from before the
    // restart are let go here.
    FViewportInput::Get().ReleaseAll();
    PointAway();
    ASSERT_NE(Visitor(), nullptr);
    ASSERT_TRUE(ClickInTurn({"pulsante_chiudiistruzioni"}));
  }
  // Lies inside SavedDir, so replacing the input file does not touch the content that other tests
  // use.
  fs::path ContentCopy;
};

TEST_F(EngineWrittenInputWalkTest, DrivesTheWalk) {
  const FVector Start = Visitor()->GetActorLocation();
  FViewportInput::Get().PressKey(EKeys::W);
  TickFrames(30);
  FViewportInput::Get().ReleaseKey(EKeys::W);
  const FVector Forward = Visitor()->GetCapsuleComponent()->GetForwardVector();
  const FVector Moved = Visitor()->GetActorLocation() - Start;
  // The length is checked first, so that there is a real movement whose direction can be compared.
  // The comparison uses unit vectors and so does not depend on the walking speed.
  EXPECT_GT(Moved.Size(), 10.0f);
  EXPECT_NEAR(Moved.GetSafeNormal().X, Forward.X, 1e-4f);
  EXPECT_NEAR(Moved.GetSafeNormal().Y, Forward.Y, 1e-4f);

  const FRotator Before = Player()->GetControlRotation();
  // A negative second argument is mouse up, and both yaw and pitch must grow from this one drag.
  DragView(4, -1);
  const FRotator After = Player()->GetControlRotation();
  EXPECT_GT(WalkthroughTest::AngleDelta(After.Yaw, Before.Yaw), 0.5f);
  EXPECT_GT(WalkthroughTest::AngleDelta(After.Pitch, Before.Pitch), 0.1f) << "mouse up looks up";
  EXPECT_TRUE(InputWarnings().empty());
}

}  // namespace
