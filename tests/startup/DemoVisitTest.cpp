// The bundled demo visit run through the program, as a person would run it from a terminal.

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/RunProgram.h"

namespace fs = std::filesystem;

namespace {

using TestSupport::FRunResult;
using TestSupport::Quoted;
using TestSupport::RunCommand;

class DemoVisitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SavedDir = fs::temp_directory_path() / ("quorvella-demo-" + std::to_string(::getpid()));
    fs::remove_all(SavedDir);
    fs::create_directories(SavedDir);
  }
  void TearDown() override {
    std::error_code Ignored;
    fs::remove_all(SavedDir, Ignored);
  }
  fs::path SavedDir;
};

}  // namespace

TEST_F(DemoVisitTest, RunsFromTheIntroToTheQuit) {
  const std::string Content = QUORVELLA_CONTENT_DIR;
  const FRunResult Result =
      RunCommand(Quoted(QUORVELLA_APP_PATH) + " --content " + Quoted(Content) + " --saved " +
                 Quoted(SavedDir.string()) + " --script " + Quoted(Content + "/demo/visita.txt"));
  ASSERT_EQ(Result.ExitStatus, 0) << Result.Output;
  const std::string& Output = Result.Output;

  // The key lines, in the order the visit produces them (each one the start of a line).
  const char* const KeyLines[] = {
      "> wait 3.1",
      "  > shown: pannello_menu00",
      "  > shown: pannello_menu01",
      "  testo_avviaesperienza01 (TextBlock) \"Camera Matrimoniale\"",
      "> click pulsante_qualitagrafica",
      "  > shown: pannello_menu02",
      "> click pulsante_qualitagrafica_hd",
      "  > console command: r.setres 1280x720",
      "> settings",
      "resolution 1280x720, window mode 0, quality: view distance 1, anti-aliasing 1, "
      "post-processing 1, shadow 1, texture 1, effects 2, foliage 1, shading 1",
      "> click pulsante_avviaesperienza01",
      "  > shown: pannello_caricamento",
      "> wait 1.1",
      "  > console command: DisableAllScreenMessages",
      "  > Map 'navigazione01' loaded",
      "> scene armadio",
      "    a_armadio_antasx (StaticMeshComponent) visible, query and physics, materials [0] "
      "laccato_bianco [1] legno_rovere, yaw 90.0",
      "> run open avvio",
      "  > Map 'avvio' loaded",
      "> click pulsante_chiudiprogramma_desktop",
      "  > console command: EnableAllScreenMessages",
      "  > console command: quit",
      "  > the program quits",
  };
  const TestSupport::FKeyLines Found = TestSupport::FindKeyLinesInOrder(Output, KeyLines);
  ASSERT_EQ(Found.Missing, "") << "missing, or out of order\n" << Output;
  // Nothing of the menu before the intro has ended; no errors or warnings.
  EXPECT_EQ(Output.substr(0, Output.find("> wait 3.1")).find("Camera Matrimoniale"),
            std::string::npos)
      << Output;
  EXPECT_EQ(Output.find("  ! "), std::string::npos) << Output;

  // The quit saved the top quality over the chosen resolution.
  std::ifstream File(SavedDir / "Config" / "GameUserSettings.ini");
  std::stringstream Saved;
  Saved << File.rdbuf();
  EXPECT_NE(Saved.str().find("ResolutionSizeX=1280\nResolutionSizeY=720\n"), std::string::npos)
      << Saved.str();
  EXPECT_NE(Saved.str().find("sg.EffectsQuality=4\n"), std::string::npos) << Saved.str();
}
