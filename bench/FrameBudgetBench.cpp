// Frame budget figures against a 60 Hz frame (16.7 ms): start-up to the launch menu (engine
// start in process, and the whole program from process start), an idle launch-menu frame, and a
// walkthrough frame with the visitor walking and turning.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Core/Log.h"
#include "Launch/EngineLoop.h"
#include "Launch/ViewportInput.h"
#include "UMG/GameViewport.h"

namespace {

constexpr double FrameBudgetSeconds = 1.0 / 60.0;

FEngineStartup Startup() {
  FEngineStartup S;
  S.ContentDir = QUORVELLA_CONTENT_DIR;
  S.SavedDir = (std::filesystem::temp_directory_path() / "quorvella_bench").string();
  return S;
}

void ReportBudgetFraction(benchmark::State& State, double SecondsPerIteration) {
  State.counters["of_60Hz_frame_%"] = SecondsPerIteration / FrameBudgetSeconds * 100.0;
}

void BM_StartToLaunchMenu(benchmark::State& State) {
  FOutputLog::Get().MaxVerbosity = ELogVerbosity::Warning;
  double Total = 0;
  for (auto _ : State) {
    const auto Begin = std::chrono::steady_clock::now();
    EngineLoop::Init(Startup());
    benchmark::DoNotOptimize(FGameViewport::Get().GetWidgets().size());
    Total += std::chrono::duration<double>(std::chrono::steady_clock::now() - Begin).count();
    State.PauseTiming();
    EngineLoop::Exit();
    State.ResumeTiming();
  }
  ReportBudgetFraction(State, Total / double(State.iterations()));
}
BENCHMARK(BM_StartToLaunchMenu)->Unit(benchmark::kMicrosecond);

// The whole program: process start, static registration, engine start, the launch menu in the
// viewport, then the visitor leaves at once (process exit is included).
void BM_ProcessStartToLaunchMenu(benchmark::State& State) {
  const auto Script = std::filesystem::temp_directory_path() / "quorvella_bench_leave.txt";
  std::ofstream(Script) << "leave\n";
  const std::string Command = std::string("'") + QUORVELLA_APP_PATH + "' --content '" +
                              QUORVELLA_CONTENT_DIR + "' --saved '" + Startup().SavedDir +
                              "' --script '" + Script.string() + "' >/dev/null 2>&1";
  double Total = 0;
  for (auto _ : State) {
    const auto Begin = std::chrono::steady_clock::now();
    if (std::system(Command.c_str()) != 0) State.SkipWithError("quorvella_01 failed");
    Total += std::chrono::duration<double>(std::chrono::steady_clock::now() - Begin).count();
  }
  ReportBudgetFraction(State, Total / double(State.iterations()));
  std::filesystem::remove(Script);
}
BENCHMARK(BM_ProcessStartToLaunchMenu)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_IdleLaunchMenuFrame(benchmark::State& State) {
  FOutputLog::Get().MaxVerbosity = ELogVerbosity::Warning;
  EngineLoop::Init(Startup());
  FEngine::Get().AdvanceSeconds(3.5f);
  const auto Begin = std::chrono::steady_clock::now();
  for (auto _ : State) FEngine::Get().Tick();
  const double Seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - Begin).count();
  ReportBudgetFraction(State, Seconds / double(State.iterations()));
  EngineLoop::Exit();
}
BENCHMARK(BM_IdleLaunchMenuFrame)->Unit(benchmark::kMicrosecond);

// The visitor walks forward and turns the view (left button held over the scene) every frame.
void BM_WalkingFrame(benchmark::State& State) {
  FOutputLog::Get().MaxVerbosity = ELogVerbosity::Warning;
  FEngineStartup Start = Startup();
  Start.Map = "navigazione01";
  EngineLoop::Init(Start);
  FViewportInput& Input = FViewportInput::Get();
  Input.MovePointerTo({40, 40});
  Input.PressKey(EKeys::LeftMouseButton);
  Input.PressKey(EKeys::W);
  const auto Begin = std::chrono::steady_clock::now();
  for (auto _ : State) {
    Input.MoveMouse(2, 1);
    FEngine::Get().Tick();
  }
  const double Seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - Begin).count();
  ReportBudgetFraction(State, Seconds / double(State.iterations()));
  Input.ReleaseAll();
  EngineLoop::Exit();
}
BENCHMARK(BM_WalkingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
