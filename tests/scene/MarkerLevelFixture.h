#pragma once
// A running engine on a small level written by the test: the repository's config and asset
// catalogue, one map of placed actors, a player at the origin looking along +X with no pawn and
// no interface, so that the pointer reaches the scene. The visitor's hand: point at a component,
// click, let frames pass.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Core/Log.h"
#include "Engine/Actor.h"
#include "Engine/Engine.h"
#include "Engine/ScenePick.h"
#include "Engine/StaticMeshComponent.h"
#include "Engine/World.h"
#include "Launch/EngineLoop.h"
#include "Launch/ViewportInput.h"
#include "UMG/GameViewport.h"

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

class FMarkerLevelFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    static int Number = 0;
    const ::testing::TestInfo* Test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string Name = std::string(Test->test_suite_name()) + "-" + Test->name();
    for (char& Character : Name) {
      if (!std::isalnum(static_cast<unsigned char>(Character))) Character = '_';
    }
    Root =
        fs::temp_directory_path() / ("quorvella-markers-" + Name + "-" +
                                     std::to_string(::getpid()) + "-" + std::to_string(Number++));
    fs::remove_all(Root);
    const fs::path Content(QUORVELLA_CONTENT_DIR);
    fs::create_directories(Root / "content" / "Maps");
    fs::create_directories(Root / "saved");
    fs::copy(Content / "Config", Root / "content" / "Config", fs::copy_options::recursive);
    fs::copy_file(Content / "assets.json", Root / "content" / "assets.json");
  }

  void TearDown() override {
    if (bStarted) {
      FViewportInput::Get().ReleaseAll();
      EngineLoop::Exit();
    }
    std::error_code Ignored;
    fs::remove_all(Root, Ignored);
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
    WriteMap("prova", Level);
    FEngineStartup Startup;
    Startup.ContentDir = (Root / "content").string();
    Startup.SavedDir = (Root / "saved").string();
    Startup.Map = "prova";
    bStarted = EngineLoop::Init(Startup);
    if (!bStarted) {
      for (const FLogLine& Line : FOutputLog::Get().Lines()) {
        ADD_FAILURE() << Line.Category << ": " << Line.Message;
      }
    }
    FViewportInput::Get().ReleaseAll();
    FViewportInput::Get().MovePointerTo({-10, -10});
    return bStarted;
  }

  static UWorld* World() { return FEngine::Get().GetWorld(); }

  static AActor* FindActor(const std::string& Name) {
    for (AActor* Actor : World()->GetActors()) {
      if (IsValid(Actor) && Actor->GetName() == Name) return Actor;
    }
    return nullptr;
  }

  // "actor.component": a component of a placed actor.
  template <typename TComponent = USceneComponent>
  static TComponent* Find(const std::string& Path) {
    const size_t Dot = Path.find('.');
    AActor* Actor = FindActor(Path.substr(0, Dot));
    if (!Actor) return nullptr;
    for (UActorComponent* Component : Actor->GetComponents()) {
      if (Component && Component->GetName() == Path.substr(Dot + 1))
        return Cast<TComponent>(Component);
    }
    return nullptr;
  }

  // Moves the pointer onto the component's projected centre; false when it is not on screen.
  static bool PointAt(const std::string& Path) {
    auto* Primitive = Find<UPrimitiveComponent>(Path);
    if (!Primitive) return false;
    const std::optional<FVector> Centre = GetPrimitiveBoundsCenter(*Primitive);
    const std::optional<FSceneView> View =
        GetPlayerView(World()->GetFirstPlayerController(), FGameViewport::Get().GetLayoutSize());
    if (!Centre || !View) return false;
    const FProjectedPoint Point = ProjectWorldToScreen(*View, *Centre);
    if (Point.Where != EProjection::OnScreen) return false;
    FViewportInput::Get().MovePointerTo(Point.ScreenPoint);
    return true;
  }
  static void PointAway() { FViewportInput::Get().MovePointerTo({-10, -10}); }

  // A left click where the pointer is, then one frame.
  static void ClickHere() {
    FViewportInput::Get().PressKey(EKeys::LeftMouseButton);
    FViewportInput::Get().ReleaseKey(EKeys::LeftMouseButton);
    TickFrames(1);
  }
  static bool Click(const std::string& Path) {
    if (!PointAt(Path)) return false;
    ClickHere();
    return true;
  }

  static void TickFrames(int Frames) {
    for (int Frame = 0; Frame < Frames; ++Frame) FEngine::Get().Tick();
  }
  static void AdvanceSeconds(float Seconds) {
    TickFrames(int(std::lround(Seconds / FEngine::Get().GetFixedDeltaSeconds())));
  }

  fs::path Root;
  bool bStarted = false;
};

}  // namespace MarkerTest
