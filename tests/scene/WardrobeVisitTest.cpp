// The wardrobe's doors opened through the program as a person would run it: walk up, point at
// the door marker, click, wait for the doors, look at the wardrobe.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/RunProgram.h"

namespace fs = std::filesystem;

namespace {

using TestSupport::FRunResult;
using TestSupport::Quoted;
using TestSupport::RunCommand;

TEST(WardrobeVisitTest, BothDoorsStandOpenOneAndAHalfSecondsAfterTheClick) {
  const fs::path Dir =
      fs::temp_directory_path() / ("quorvella-wardrobe-" + std::to_string(::getpid()));
  fs::remove_all(Dir);
  fs::create_directories(Dir / "saved");
  std::ofstream(Dir / "visita.txt") << "hold W\n"
                                       "wait 2\n"
                                       "release W\n"
                                       "point armadio.segnaletica01\n"
                                       "click\n"
                                       "wait 1.5\n"
                                       "scene armadio\n";
  const FRunResult Result =
      RunCommand(Quoted(QUORVELLA_APP_PATH) + " navigazione01 --content " +
                 Quoted(QUORVELLA_CONTENT_DIR) + " --saved " + Quoted((Dir / "saved").string()) +
                 " --script " + Quoted((Dir / "visita.txt").string()));
  fs::remove_all(Dir);
  ASSERT_EQ(Result.ExitStatus, 0) << Result.Output;
  const std::string& Output = Result.Output;
  EXPECT_EQ(Output.find("off screen"), std::string::npos) << Output;
  EXPECT_EQ(Output.find("behind the camera"), std::string::npos) << Output;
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
    EXPECT_NE(Output.find(std::string(Line) + "\n"), std::string::npos) << Line << "\n" << Output;
  }
}

}  // namespace
