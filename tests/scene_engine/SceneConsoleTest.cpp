#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/RunProgram.h"

namespace {

namespace fs = std::filesystem;
using TestSupport::FRunResult;
using TestSupport::Quoted;
using TestSupport::RunCommand;

// A copy of the content with one small room: a cube ahead of the visitor, one behind and one far
// to the side, each a placed actor with a mesh of the catalogue.
class SceneConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Root = fs::temp_directory_path() / ("quorvella-scene-console-" + std::to_string(::getpid()));
    fs::remove_all(Root);
    fs::create_directories(Root / "saved");
    fs::copy(QUORVELLA_CONTENT_DIR, Root / "content", fs::copy_options::recursive);
    nlohmann::json Assets = nlohmann::json::parse(std::ifstream(Root / "content/assets.json"));
    Assets["assets"]["/Game/SceneTest/cubo.cubo"] = {
        {"class", "StaticMesh"},
        {"slots", {{{"name", "Faccia"}, {"material", "/Game/SceneTest/legno.legno"}}}},
        {"bounds", {{-10, -10, -10}, {10, 10, 10}}}};
    Assets["assets"]["/Game/SceneTest/legno.legno"] = {{"class", "Material"}};
    std::ofstream(Root / "content/assets.json") << Assets.dump();
    std::ofstream(Root / "content/Maps/stanzaprova.json") << R"({
      "gameMode": {
        "playerController": "/Game/asset_data/blueprint/avvio/avvio_controller.avvio_controller_C",
        "pawn": "/Game/asset_data/blueprint/navigazione/navigazione_player.navigazione_player_C"},
      "playerStart": {"location": [0, 0, 90], "rotation": [0, 0, 0]},
      "actors": [
        {"class": "/Script/Engine.Actor", "name": "davanti", "location": [400, 0, 150],
         "components": {"faccia": {"class": "StaticMeshComponent",
                                   "mesh": "/Game/SceneTest/cubo.cubo", "rotation": [0, 30, 0]}}},
        {"class": "/Script/Engine.Actor", "name": "dietro", "location": [-400, 0, 150],
         "components": {"faccia": {"class": "StaticMeshComponent",
                                   "mesh": "/Game/SceneTest/cubo.cubo"}}},
        {"class": "/Script/Engine.Actor", "name": "lato", "location": [300, 2000, 150],
         "components": {"faccia": {"class": "StaticMeshComponent",
                                   "mesh": "/Game/SceneTest/cubo.cubo"}}}]})";
  }
  void TearDown() override {
    std::error_code Ignored;
    fs::remove_all(Root, Ignored);
  }
  FRunResult Run(const std::string& Script) {
    std::ofstream(Root / "script.txt") << Script;
    return RunCommand(Quoted(QUORVELLA_APP_PATH) + " --content " +
                      Quoted((Root / "content").string()) + " --saved " +
                      Quoted((Root / "saved").string()) + " --script " +
                      Quoted((Root / "script.txt").string()) + " --echo stanzaprova");
  }
  fs::path Root;
};

TEST_F(SceneConsoleTest, PointsAtComponentsAndShowsTheirState) {
  const FRunResult Result =
      Run("point davanti.faccia\nwhere\nscene davanti\npoint dietro.faccia\npoint lato.faccia\n"
          "point nessuno.faccia\npoint davanti.nulla\nscene nessuno\n");
  ASSERT_EQ(Result.ExitStatus, 0) << Result.Output;
  const std::string& Out = Result.Output;
  EXPECT_NE(
      Out.find("faccia (StaticMeshComponent) visible, query and physics, materials [0] legno, "
               "yaw 30.0"),
      std::string::npos)
      << Out;
  EXPECT_NE(Out.find("dietro.faccia is behind the camera"), std::string::npos) << Out;
  EXPECT_NE(Out.find("lato.faccia is off screen"), std::string::npos) << Out;
  EXPECT_NE(Out.find("no actor named \"nessuno\"; actors:"), std::string::npos) << Out;
  EXPECT_NE(Out.find("no scene component named \"nulla\" in davanti"), std::string::npos) << Out;
  EXPECT_EQ(Out.find("dietro (Actor)"), std::string::npos) << "scene ACTOR lists that actor only";
}

}  // namespace
