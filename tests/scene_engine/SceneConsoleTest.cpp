/*
 * Runs the program on a script of console lines against the small-room content and judges it by
 * its exit status and printed text. The fixture's content copy lasts as long as the test, so the
 * started program can read it.
 */
#include <gtest/gtest.h>

#include "SceneTestContent.h"
#include "support/RunProgram.h"

namespace {

using TestSupport::FRunResult;

class SceneConsoleTest : public ::testing::Test {
 protected:
  FRunResult Run(const std::string& Script) {
    return TestSupport::RunProgram({.Script = Script,
                                    .ContentDir = Content.ContentDir(),
                                    .MoreArguments = "--echo stanzaprova"});
  }
  SceneTest::FSceneTestContent Content{"scene-console"};
};

TEST_F(SceneConsoleTest, PointsAtComponentsAndShowsTheirState) {
  const FRunResult Result =
      Run("point davanti.faccia\nwhere\nscene davanti\npoint dietro.faccia\npoint lato.faccia\n"
          "point nessuno.faccia\npoint davanti.nulla\nscene nessuno\n");
  ASSERT_EQ(Result.ExitStatus, 0) << Result.Output;
  const std::string& Out = Result.Output;
  // The yaw of 30 is the rotation that the room gives to faccia itself; the actor davanti sets
  // none.
  EXPECT_NE(
      Out.find("faccia (StaticMeshComponent) visible, query and physics, materials [0] legno, "
               "yaw 30.0"),
      std::string::npos)
      << Out;
  // dietro stands at X -400, behind a visitor at the origin. lato is ahead but 2000 units sideways
  // for 300 forward, so it falls outside the view instead.
  EXPECT_NE(Out.find("dietro.faccia is behind the camera"), std::string::npos) << Out;
  EXPECT_NE(Out.find("lato.faccia is off screen"), std::string::npos) << Out;
  EXPECT_NE(Out.find("no actor named \"nessuno\"; actors:"), std::string::npos) << Out;
  EXPECT_NE(Out.find("no scene component named \"nulla\" in davanti"), std::string::npos) << Out;
  EXPECT_EQ(Out.find("dietro (Actor)"), std::string::npos) << "scene ACTOR lists that actor only";
}

}  // namespace
