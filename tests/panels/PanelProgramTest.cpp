// A visit to the double room through the program, as a person would make it from a terminal:
// the wardrobe's structure and doors take a wood and a tint, the bed frame an eco-leather, and
// each panel closes and brings the markers back.

#include <gtest/gtest.h>

#include <string>

#include "support/RunProgram.h"

namespace {

using TestSupport::FRunResult;

TEST(PanelProgramTest, WardrobeAndBedFinishesThenClose) {
  const char* const Script =
      "wait 0.5\n"
      "click pulsante_chiudiistruzioni\n"
      "point armadio.segnaletica02\n"
      "click\n"
      "click pulsante_oggetto01colore01\n"
      "click pulsante_oggetto02colore07\n"
      "click pulsante_chiudimenu\n"
      "point letto.segnaletica\n"
      "click\n"
      "click pulsante_oggetto01colore01\n"
      "click pulsante_chiudimenu\n"
      "scene armadio\n"
      "scene letto\n"
      "leave\n";
  const FRunResult Result = TestSupport::RunProgram({.Script = Script, .Map = "navigazione01"});
  ASSERT_EQ(Result.ExitStatus, 0) << Result.Output;
  const std::string& Output = Result.Output;

  // The key lines, in the order the visit produces them.
  const char* const KeyLines[] = {
      "> point armadio.segnaletica02",
      "  > on the screen: a_armadio_widget_C",
      "  > armadio.segnaletica02 hidden",
      "> click pulsante_oggetto01colore01",
      "  > armadio.a_armadio_struttura material slot 0: "
      "/Game/asset_scene/materiali/azienda/legno/k516.k516",
      "> click pulsante_oggetto02colore07",
      "  > armadio.a_armadio_antadx material slot 0: "
      "/Game/asset_scene/materiali/azienda/tinte/bianco.bianco",
      "  > armadio.a_armadio_antasx material slot 0: "
      "/Game/asset_scene/materiali/azienda/tinte/bianco.bianco",
      "> click pulsante_chiudimenu",
      "  > off the screen: a_armadio_widget_C",
      "  > armadio.segnaletica02 visible",
      "  > armadio.segnaletica02 collision QueryAndPhysics",
      "> point letto.segnaletica",
      "  > on the screen: a_lettomatrimoniale_widget_C",
      "> click pulsante_oggetto01colore01",
      "  > letto.oggetto material slot 1: "
      "/Game/asset_scene/materiali/azienda/pelle/ecopelle263.ecopelle263",
      "> click pulsante_chiudimenu",
      "  > off the screen: a_lettomatrimoniale_widget_C",
      "  > letto.segnaletica visible",
      "> scene armadio",
      "    a_armadio_struttura (StaticMeshComponent) visible, query and physics, materials [0] "
      "k516",
      "> scene letto",
      "    oggetto (StaticMeshComponent) visible, query and physics, materials [0] legno_rovere "
      "[1] ecopelle263",
  };
  const TestSupport::FKeyLines Found = TestSupport::FindKeyLinesInOrder(Output, KeyLines);
  ASSERT_EQ(Found.Missing, "") << "missing, or out of order\n" << Output;
  // Each close takes its panel off the screen before its first marker change (the order above).
  EXPECT_EQ(Output.find("no visible widget"), std::string::npos) << Output;
}

}  // namespace
