// A visit of a room run through the program as a person would run it: from the launch menu into
// the room, a few steps forward, and back through the in-game menu.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "support/RunProgram.h"

namespace {

using TestSupport::FRunResult;

// The X coordinate of a "standing at (X, Y, Z), ..." line.
float StandingX(const std::string& Line) {
  float X = 0, Y = 0, Z = 0;
  EXPECT_EQ(std::sscanf(Line.c_str(), "standing at (%f, %f, %f)", &X, &Y, &Z), 3) << Line;
  return X;
}

constexpr const char* VisitScript = R"(# into the first room, a few steps, and back
wait 3.1
click pulsante_avviaesperienza01
wait 1.1
click pulsante_chiudiistruzioni
where
hold W
wait 1
release W
where
click pulsante_menu
click pulsante_tornaalmenuprincipale
wait 3.1
screen
)";

}  // namespace

TEST(WalkthroughVisitTest, IntoTheRoomAFewStepsAndBackToTheLaunchMenu) {
  const FRunResult Result = TestSupport::RunProgram({.Script = VisitScript});
  ASSERT_EQ(Result.ExitStatus, 0) << Result.Output;
  const std::string& Output = Result.Output;

  // The key lines, in the order the visit produces them (each one the start of a line).
  const char* const KeyLines[] = {
      "> click pulsante_avviaesperienza01",
      "  > shown: pannello_caricamento",
      "> wait 1.1",
      "  > Map 'navigazione01' loaded",
      "  > on the screen: navigazione_widget_C",
      "> click pulsante_chiudiistruzioni",
      // In the order the handler makes the changes.
      "  > hidden: pannello_istruzioni",
      "  > shown: pannello_viewport01",
      "  > shown: pannello_viewport02",
      "> where",
      "standing at ",
      "> hold W",
      "> where",
      "standing at ",
      "> click pulsante_menu",
      "  > shown: pannello_menu01",
      "> click pulsante_tornaalmenuprincipale",
      "  > Map 'avvio' loaded",
      "  > on the screen: avvio_widget_C",
      "> wait 3.1",
      "  > shown: pannello_menu00",
      "> screen",
      "map avvio",
  };
  std::vector<std::string> Standing;
  const TestSupport::FKeyLines Found = TestSupport::FindKeyLinesInOrder(Output, KeyLines);
  ASSERT_EQ(Found.Missing, "") << "missing, or out of order\n" << Output;
  for (size_t Index = 0; Index < std::size(KeyLines); ++Index) {
    if (std::string_view(KeyLines[Index]) == "standing at ") {
      Standing.push_back(Found.Matched[Index]);
    }
  }
  ASSERT_EQ(Standing.size(), 2u);
  EXPECT_EQ(Standing[0].rfind("standing at (0.00, 0.00, 90.00)", 0), 0u) << Standing[0];
  const float Walked = StandingX(Standing[1]) - StandingX(Standing[0]);
  EXPECT_GT(Walked, 45.0f) << Standing[1];
  EXPECT_LE(Walked, 50.0f) << Standing[1];
  EXPECT_NE(Standing[1].find(", 0.00, 90.00)"), std::string::npos) << Standing[1];
  EXPECT_EQ(Output.find("  ! "), std::string::npos) << Output;

  EXPECT_NE(Result.SavedSettings.find("sg.ShadingQuality=4\n"), std::string::npos)
      << Result.SavedSettings;
}
