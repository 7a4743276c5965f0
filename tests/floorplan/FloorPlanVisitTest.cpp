// A visit of the floor plan run through the program as a person would run it: `open planimetria`,
// the instructions closed, the wheel turned in and out, a pan to the right, and back to the launch
// menu through the floor-plan menu.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "support/RunProgram.h"

namespace {

using TestSupport::FRunResult;

constexpr const char* VisitScript = R"(# the room from above: zoom in, zoom out, pan, and back
run open planimetria
wait 0.1
click pulsante_chiudiistruzioni
wait 2
where
wheel 8
wait 3
where
wheel -20
wait 3
where
hold D
wait 1
release D
wait 0.5
where
click pulsante_menu
click pulsante_tornaalmenuprincipale
wait 0.1
screen
)";

// What a floor-plan "where" line tells.
struct FWhere {
  float X = 0, Y = 0, Z = 0, Arm = 0, Target = 0;
};
FWhere ParseWhere(const std::string& Line) {
  FWhere Where;
  float Pitch = 0, Yaw = 0;
  EXPECT_EQ(std::sscanf(Line.c_str(),
                        "standing at (%f, %f, %f), looking pitch %f yaw %f, arm %f, zoom target %f",
                        &Where.X, &Where.Y, &Where.Z, &Pitch, &Yaw, &Where.Arm, &Where.Target),
            7)
      << Line;
  return Where;
}

}  // namespace

TEST(FloorPlanVisitTest, ZoomInAndOutPanAndBackToTheLaunchMenu) {
  const FRunResult Result = TestSupport::RunProgram({.Script = VisitScript});
  ASSERT_EQ(Result.ExitStatus, 0) << Result.Output;
  const std::string& Output = Result.Output;

  // The key lines, in the order the visit produces them (each one the start of a line).
  const char* const KeyLines[] = {
      "  > console command: open planimetria",
      "  > Map 'planimetria' loaded",
      "  > on the screen: planimetria_widget_C",
      "  > shown: pannello_istruzioni",
      "> click pulsante_chiudiistruzioni",
      "  > hidden: pannello_istruzioni",
      "  > shown: pannello_viewport01",
      "  > shown: pannello_viewport02",
      "standing at ",
      "standing at ",
      "standing at ",
      "standing at ",
      "> click pulsante_menu",
      "  > shown: pannello_menu01",
      "> click pulsante_tornaalmenuprincipale",
      "  > Map 'avvio' loaded",
      "  > on the screen: avvio_widget_C",
      "> screen",
      "map avvio",
  };
  std::vector<FWhere> Wheres;
  const TestSupport::FKeyLines Found = TestSupport::FindKeyLinesInOrder(Output, KeyLines);
  ASSERT_EQ(Found.Missing, "") << "missing, or out of order\n" << Output;
  for (size_t Index = 0; Index < std::size(KeyLines); ++Index) {
    if (std::string_view(KeyLines[Index]) == "standing at ") {
      Wheres.push_back(ParseWhere(Found.Matched[Index]));
    }
  }
  ASSERT_EQ(Wheres.size(), 4u);
  // Settled out towards the first target, 1000.
  EXPECT_FLOAT_EQ(Wheres[0].Target, 1000);
  EXPECT_GT(Wheres[0].Arm, 900);
  EXPECT_LE(Wheres[0].Arm, 1000);
  // Eight notches forward zoom in by 200, twenty back zoom out by 500.
  EXPECT_FLOAT_EQ(Wheres[1].Target, 800);
  EXPECT_LT(Wheres[1].Arm, Wheres[0].Arm);
  EXPECT_NEAR(Wheres[1].Arm, 800, 2);
  EXPECT_FLOAT_EQ(Wheres[2].Target, 1300);
  EXPECT_NEAR(Wheres[2].Arm, 1300, 2);
  // The pan to the right: along +Y at the player start's yaw 0, never up or down.
  EXPECT_FLOAT_EQ(Wheres[3].Target, 1300);
  EXPECT_GT(Wheres[3].Y - Wheres[2].Y, 100);
  EXPECT_LE(Wheres[3].Y - Wheres[2].Y, 150);
  EXPECT_EQ(Wheres[3].X, Wheres[2].X);
  EXPECT_EQ(Wheres[3].Z, Wheres[0].Z);
  EXPECT_EQ(Output.find("  ! "), std::string::npos) << Output;

  EXPECT_NE(Result.SavedSettings.find("sg.ShadingQuality=4\n"), std::string::npos)
      << Result.SavedSettings;
}
