#pragma once
// The engine on a small level written by the test: the repository's config and asset catalogue,
// one map of placed actors, a player at the origin looking along +X with no pawn and no
// interface, so that the pointer reaches the scene.

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Engine/StaticMeshComponent.h"
#include "support/EngineFixture.h"

namespace MarkerTest {

namespace fs = std::filesystem;
using nlohmann::json;

inline std::string ClassPath(const std::string& Name) {
  return "/Game/asset_data/Interazioni/" + Name + "/" + Name + "." + Name + "_C";
}

// A placed actor of an interaction class (or "/Script/Engine.Actor") at a place in front of the
// player.
inline json Placed(const std::string& ClassName, const std::string& Name, FVector Location,
                   json Components = json::object(), json Variables = json::object()) {
  json Actor = {{"class", ClassName.starts_with("/") ? ClassName : ClassPath(ClassName)},
                {"name", Name},
                {"location", {Location.X, Location.Y, Location.Z}},
                {"components", Components}};
  if (!Variables.empty()) Actor["variables"] = Variables;
  return Actor;
}

class FMarkerLevelFixture : public EngineTest::FEngineFixture {
 protected:
  std::string StartMap() const override { return "prova"; }
  std::string ContentDir() const override { return (Root / "content").string(); }
  bool StartsInSetUp() const override { return false; }

  void SetUp() override {
    EngineTest::FEngineFixture::SetUp();
    Root = SavedDir / "level";
    const fs::path Content(QUORVELLA_CONTENT_DIR);
    fs::create_directories(Root / "content" / "Maps");
    fs::copy(Content / "Config", Root / "content" / "Config", fs::copy_options::recursive);
    fs::copy_file(Content / "assets.json", Root / "content" / "assets.json");
  }

  // Writes a map file of the test's content.
  void WriteMap(const std::string& MapName, const json& Level) const {
    std::ofstream(Root / "content" / "Maps" / (MapName + ".json")) << Level.dump(2);
  }

  // Starts the engine on a level of these actors (and these sublevels, written beforehand).
  bool StartLevel(const std::vector<json>& Actors,
                  const std::vector<std::string>& StreamingLevels = {}) {
    FOutputLog::Get().Clear();
    json Level = {{"gameMode",
                   {{"playerController",
                     "/Game/asset_data/blueprint/avvio/avvio_controller.avvio_controller_C"}}},
                  {"actors", json(Actors)}};
    if (!StreamingLevels.empty()) Level["streamingLevels"] = StreamingLevels;
    WriteMap(StartMap(), Level);
    if (!StartEngine()) {
      for (const FLogLine& Line : FOutputLog::Get().Lines()) {
        ADD_FAILURE() << Line.Category << ": " << Line.Message;
      }
    }
    return bStarted;
  }

  fs::path Root;
};

}  // namespace MarkerTest
