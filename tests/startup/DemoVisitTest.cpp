// The bundled demo visit run through the program, as a person would run it from a terminal.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "support/RunProgram.h"

namespace {

using TestSupport::FRunResult;

}  // namespace

TEST(DemoVisitTest, RunsFromTheIntroToTheQuit) {
  const FRunResult Result = TestSupport::RunProgram(
      {.ScriptFile = std::string(QUORVELLA_CONTENT_DIR) + "/demo/visita.txt"});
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
  const std::string& Saved = Result.SavedSettings;
  EXPECT_NE(Saved.find("ResolutionSizeX=1280\nResolutionSizeY=720\n"), std::string::npos) << Saved;
  EXPECT_NE(Saved.find("sg.EffectsQuality=4\n"), std::string::npos) << Saved;
}
