#pragma once
// A copy of the repository's content with one small room, "stanzaprova": the visitor at the
// origin looking along +X, a cube "davanti" ahead of him, one "dietro" behind him and one "lato"
// far to the side, each a placed actor whose component "faccia" has a mesh of the catalogue.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace SceneTest {

class FSceneTestContent {
 public:
  explicit FSceneTestContent(const std::string& Purpose)
      : Root(std::filesystem::temp_directory_path() /
             ("quorvella-" + Purpose + "-" + std::to_string(::getpid()))) {
    namespace fs = std::filesystem;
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
  ~FSceneTestContent() {
    std::error_code Ignored;
    std::filesystem::remove_all(Root, Ignored);
  }
  FSceneTestContent(const FSceneTestContent&) = delete;
  FSceneTestContent& operator=(const FSceneTestContent&) = delete;

  std::string ContentDir() const { return (Root / "content").string(); }
  std::string SavedDir() const { return (Root / "saved").string(); }
  std::filesystem::path Root;
};

}  // namespace SceneTest
