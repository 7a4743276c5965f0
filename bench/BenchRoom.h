#pragma once
// What the frame benchmarks share: the engine started on a map of the repository's content, the
// 60 Hz frame budget, and the visitor's pointer and clicks through the engine's input.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "Core/Log.h"
#include "Engine/Engine.h"
#include "Launch/EngineLoop.h"
#include "Launch/ViewportInput.h"
#include "UMG/GameViewport.h"

namespace BenchRoom {

inline constexpr double FrameBudgetSeconds = 1.0 / 60.0;

// Starts the engine at the map (the default map when empty); false when it did not start.
inline bool Start(const std::string& Map) {
  FOutputLog::Get().MaxVerbosity = ELogVerbosity::Warning;
  FEngineStartup Startup;
  Startup.ContentDir = QUORVELLA_CONTENT_DIR;
  Startup.SavedDir = (std::filesystem::temp_directory_path() / "quorvella_bench").string();
  Startup.Map = Map;
  return EngineLoop::Init(Startup);
}

inline void Stop() {
  FViewportInput::Get().ReleaseAll();
  EngineLoop::Exit();
}

// The drawn widget's centre, or a point off the window when it is not shown.
inline FVector2D CentreOf(const char* Widget) {
  FGameViewport& Viewport = FGameViewport::Get();
  return Viewport.GetWidgetCenter(Viewport.FindVisibleWidgetByName(FName(Widget)))
      .value_or(FVector2D{-10, -10});
}

inline bool Click(const char* Widget) {
  const FVector2D Centre = CentreOf(Widget);
  if (Centre.X < 0) return false;
  FViewportInput& Input = FViewportInput::Get();
  Input.MovePointerTo(Centre);
  Input.PressKey(EKeys::LeftMouseButton);
  Input.ReleaseKey(EKeys::LeftMouseButton);
  return true;
}

// A room as the visitor walks it: the instructions closed, the pointer resting on the window
// over the scene.
inline bool StartWalkingInRoom(const std::string& Map) {
  if (!Start(Map)) return false;
  FEngine::Get().AdvanceSeconds(0.5f);
  if (!Click("pulsante_chiudiistruzioni")) return false;
  FEngine::Get().AdvanceSeconds(0.5f);
  FViewportInput::Get().MovePointerTo({960, 540});
  FEngine::Get().AdvanceSeconds(0.5f);
  return true;
}

inline double SecondsSince(std::chrono::steady_clock::time_point Begin) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - Begin).count();
}

inline void ReportShareOfFrame(benchmark::State& State, double SecondsPerIteration,
                               const char* Counter = "of_60Hz_frame_%") {
  State.counters[Counter] = SecondsPerIteration / FrameBudgetSeconds * 100.0;
}

// Times the frames that Frame runs, one per iteration, and reports their share of the budget.
template <typename TFrame>
void TimeFrames(benchmark::State& State, TFrame&& Frame) {
  const auto Begin = std::chrono::steady_clock::now();
  for (auto _ : State) Frame();
  ReportShareOfFrame(State, SecondsSince(Begin) / double(std::max<int64_t>(State.iterations(), 1)));
}

}  // namespace BenchRoom
