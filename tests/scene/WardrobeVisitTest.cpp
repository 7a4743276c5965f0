// The wardrobe's doors opened through the program as a person would run it: walk up, point at
// the door marker, click, wait for the doors, look at the wardrobe.

#include <gtest/gtest.h>

#include <string>

#include "support/RunProgram.h"

namespace {

using TestSupport::FRunResult;

// Starts with a walk, so the click comes from nearer the wardrobe than in the next test, which
// stays where the visitor enters.
TEST(WardrobeVisitTest, BothDoorsStandOpenOneAndAHalfSecondsAfterTheClick) {
  // W is released before pointing, so the view no longer moves between aiming and clicking. The
  // 1.5 second wait matches the timeline's length, printed below as "1.50 of 1.50 s"; with a
  // shorter wait the scene would be listed while the doors still turn.
  const char* const Script =
      "hold W\n"
      "wait 2\n"
      "release W\n"
      "point armadio.segnaletica01\n"
      "click\n"
      "wait 1.5\n"
      "scene armadio\n";
  const FRunResult Result = TestSupport::RunProgram({.Script = Script, .Map = "navigazione01"});
  ASSERT_EQ(Result.ExitStatus, 0) << Result.Output;
  const std::string& Output = Result.Output;
  // Neither phrase may occur anywhere in the output, whichever command of the script would print
  // it.
  EXPECT_EQ(Output.find("off screen"), std::string::npos) << Output;
  EXPECT_EQ(Output.find("behind the camera"), std::string::npos) << Output;
  // The two doors turn opposite ways, 90 and -90 degrees, and each hinge has the same yaw as its
  // door. These lines are looked up one by one, so their order in the listing does not matter.
  for (const char* Line :
       {"    a_armadio_antasx (StaticMeshComponent) visible, query and physics, materials [0] "
        "laccato_bianco [1] legno_rovere, yaw 90.0 #a_armadio_ante",
        "    a_armadio_antadx (StaticMeshComponent) visible, query and physics, materials [0] "
        "laccato_bianco [1] legno_rovere, yaw -90.0 #a_armadio_ante",
        "    a_armadio_cernierasx (StaticMeshComponent) visible, query and physics, materials [0] "
        "metallo_cromato, yaw 90.0",
        "    a_armadio_cernieradx (StaticMeshComponent) visible, query and physics, materials [0] "
        "metallo_cromato, yaw -90.0",
        "    Timeline_0 (TimelineComponent), stopped at 1.50 of 1.50 s"}) {
    // The added newline ties the match to the end of the line: a hinge line ending in "yaw 90.0"
    // would not match if a tag followed the angle. The start is not tied, so the leading spaces
    // only set a minimum indent.
    EXPECT_NE(Output.find(std::string(Line) + "\n"), std::string::npos) << Line << "\n" << Output;
  }
}

}  // namespace

// From where the visitor enters, the door marker opens the doors and, still in reach with the
// doors open, closes them again; the wardrobe's panel marker stays in reach too.
TEST(WardrobeVisitTest, FromTheSpawnPointTheNextClickClosesTheDoors) {
  // The wardrobe is listed twice, once after each click on the door marker, and each click has its
  // full 1.5 seconds before the listing. The marker is pointed at again before the second click,
  // which tests its reach with the doors open.
  const FRunResult Result = TestSupport::RunProgram({.Script = "wait 0.5\n"
                                                               "click pulsante_chiudiistruzioni\n"
                                                               "point armadio.segnaletica01\n"
                                                               "click\n"
                                                               "wait 1.5\n"
                                                               "scene armadio\n"
                                                               "point armadio.segnaletica01\n"
                                                               "click\n"
                                                               "wait 1.5\n"
                                                               "scene armadio\n"
                                                               "point armadio.segnaletica02\n"
                                                               "click\n"
                                                               "screen\n",
                                                     .Map = "navigazione01"});
  ASSERT_EQ(Result.ExitStatus, 0) << Result.Output;
  const std::string& Output = Result.Output;
  EXPECT_EQ(Output.find("off screen"), std::string::npos) << Output;
  EXPECT_EQ(Output.find("behind the camera"), std::string::npos) << Output;
  // The same door appears twice: first with "yaw 90.0", then with no yaw between its materials and
  // its tag, which is how the closed door is listed. Neither text contains the other, so one
  // listing line cannot satisfy both. The last line needs the panel on screen after the click on
  // the second marker.
  const char* const KeyLines[] = {
      "    a_armadio_antasx (StaticMeshComponent) visible, query and physics, materials [0] "
      "laccato_bianco [1] legno_rovere, yaw 90.0 #a_armadio_ante",
      "    a_armadio_antasx (StaticMeshComponent) visible, query and physics, materials [0] "
      "laccato_bianco [1] legno_rovere #a_armadio_ante",
      "  > on the screen: a_armadio_widget_C",
  };
  // Order matters here: a plain search for each line would also accept a door listed closed first
  // and open afterwards.
  const TestSupport::FKeyLines Found = TestSupport::FindKeyLinesInOrder(Output, KeyLines);
  EXPECT_EQ(Found.Missing, "") << Output;
}
