// Room frames against a 60 Hz frame (16.7 ms), each with the pointer on the window: both rooms
// idle and walking, a room with a finish panel open, the launch menu, and a frame in which the
// collector runs (every 600th frame, and after every panel close). The scene pick under a moving
// pointer in the real room, for the share it takes of a room frame.

#include <cmath>

#include "BenchRoom.h"
#include "CoreUObject/ConvertedClasses.h"
#include "CoreUObject/GarbageCollection.h"
#include "Engine/Controller.h"
#include "Engine/ScenePointer.h"
#include "Engine/World.h"
#include "UMG/UserWidget.h"
#include "UMG/WidgetBlueprintLibrary.h"

namespace {

using namespace BenchRoom;

constexpr const char* DoubleRoom = "navigazione01";
constexpr const char* TwinRoom = "navigazione02";

void IdleRoom(benchmark::State& State, const char* Map) {
  if (!StartWalkingInRoom(Map)) return State.SkipWithError("the room did not start");
  TimeFrames(State, [] { FEngine::Get().Tick(); });
  Stop();
}
BENCHMARK_CAPTURE(IdleRoom, double_room, DoubleRoom)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(IdleRoom, twin_room, TwinRoom)->Unit(benchmark::kMicrosecond);

// Forward with W while the view turns (left button held over the scene).
void WalkingRoom(benchmark::State& State, const char* Map) {
  if (!StartWalkingInRoom(Map)) return State.SkipWithError("the room did not start");
  FViewportInput& Input = FViewportInput::Get();
  Input.PressKey(EKeys::LeftMouseButton);
  Input.PressKey(EKeys::W);
  TimeFrames(State, [&] {
    Input.MoveMouse(2, 1);
    FEngine::Get().Tick();
  });
  Stop();
}
BENCHMARK_CAPTURE(WalkingRoom, double_room, DoubleRoom)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WalkingRoom, twin_room, TwinRoom)->Unit(benchmark::kMicrosecond);

// The bedside table's finish panel on the screen, the pointer resting on one of its swatches.
void BM_RoomFrameWithPanelOpen(benchmark::State& State) {
  if (!StartWalkingInRoom(DoubleRoom)) return State.SkipWithError("the room did not start");
  UClass* PanelClass =
      StaticLoadClass("/Game/asset_scene/modelli/a_comodino_widget.a_comodino_widget_C");
  UWidgetBlueprintLibrary::Create(FEngine::Get().GetWorld(), PanelClass, nullptr)->AddToViewport(0);
  FEngine::Get().Tick();
  FViewportInput::Get().MovePointerTo(CentreOf("pulsante_oggetto01colore01"));
  FEngine::Get().AdvanceSeconds(0.5f);
  TimeFrames(State, [] { FEngine::Get().Tick(); });
  Stop();
}
BENCHMARK(BM_RoomFrameWithPanelOpen)->Unit(benchmark::kMicrosecond);

// The main menu after its intro, the pointer resting on the window beside the buttons.
void BM_LaunchMenuFramePointerOnWindow(benchmark::State& State) {
  if (!Start("")) return State.SkipWithError("the launch menu did not start");
  FEngine::Get().AdvanceSeconds(3.5f);
  FViewportInput::Get().MovePointerTo({1500, 300});
  FEngine::Get().Tick();
  TimeFrames(State, [] { FEngine::Get().Tick(); });
  Stop();
}
BENCHMARK(BM_LaunchMenuFramePointerOnWindow)->Unit(benchmark::kMicrosecond);

// A room frame that ends in a collection with nothing to free, as every 600th frame does.
void BM_CollectionFrame(benchmark::State& State) {
  if (!StartWalkingInRoom(DoubleRoom)) return State.SkipWithError("the room did not start");
  TimeFrames(State, [] {
    RequestGarbageCollection();
    FEngine::Get().Tick();
  });
  State.counters["objects"] = double(FObjectArray::Get().AllObjects().size());
  Stop();
}
BENCHMARK(BM_CollectionFrame)->Unit(benchmark::kMicrosecond);

// The pick under a pointer that sweeps the screen, in the real room.
void BM_ScenePickRealRoom(benchmark::State& State) {
  if (!StartWalkingInRoom(DoubleRoom)) return State.SkipWithError("the room did not start");
  APlayerController* Player = FEngine::Get().GetWorld()->GetFirstPlayerController();
  FScenePointer Pointer;
  const FVector2D Screen{1920, 1080};
  int64_t Frame = 0;
  int64_t Hits = 0;
  TimeFrames(State, [&] {
    const double T = double(Frame++) * 0.05;
    const FVector2D Point{float(960 + 900 * std::sin(T)), float(540 + 500 * std::sin(1.7 * T))};
    Pointer.Update(Player, Point, Screen);
    Hits += Pointer.GetHovered() != nullptr;
  });
  State.counters["hit_%"] = 100.0 * double(Hits) / double(std::max<int64_t>(Frame, 1));
  Stop();
}
BENCHMARK(BM_ScenePickRealRoom)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
