// One floor-plan frame against a 60 Hz frame (16.7 ms): the visitor pans diagonally with W and D
// held and turns the wheel every frame, so the zoom target moves and the arm eases after it. The
// second figure leaves the menu off the screen, to tell the camera's share from the menu's.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "Core/Log.h"
#include "Launch/EngineLoop.h"
#include "Launch/ViewportInput.h"
#include "UMG/GameViewport.h"

namespace {

constexpr double FrameBudgetSeconds = 1.0 / 60.0;

void PanAndZoomFrames(benchmark::State& State, bool bMenuOnScreen) {
  FOutputLog::Get().MaxVerbosity = ELogVerbosity::Warning;
  FEngineStartup Start;
  Start.ContentDir = QUORVELLA_CONTENT_DIR;
  Start.SavedDir = (std::filesystem::temp_directory_path() / "quorvella_bench").string();
  Start.Map = "planimetria";
  EngineLoop::Init(Start);
  if (!bMenuOnScreen) FGameViewport::Get().Clear();
  FViewportInput& Input = FViewportInput::Get();
  Input.MovePointerTo({1600, 400});
  Input.PressKey(EKeys::W);
  Input.PressKey(EKeys::D);
  // Ten notches in, ten out, so the target keeps moving inside its range.
  int Frame = 0;
  const auto Begin = std::chrono::steady_clock::now();
  for (auto _ : State) {
    Input.TurnWheel((Frame++ / 10) % 2 == 0 ? 1.0f : -1.0f);
    FEngine::Get().Tick();
  }
  const double Seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - Begin).count();
  State.counters["of_60Hz_frame_%"] =
      Seconds / double(State.iterations()) / FrameBudgetSeconds * 100.0;
  Input.ReleaseAll();
  EngineLoop::Exit();
}
void BM_FloorPlanPanAndZoomFrame(benchmark::State& State) {
  PanAndZoomFrames(State, true);
}
BENCHMARK(BM_FloorPlanPanAndZoomFrame)->Unit(benchmark::kMicrosecond);

void BM_FloorPlanPanAndZoomFrameWithoutMenu(benchmark::State& State) {
  PanAndZoomFrames(State, false);
}
BENCHMARK(BM_FloorPlanPanAndZoomFrameWithoutMenu)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
