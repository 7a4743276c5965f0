// Start-up to the launch menu and one idle frame of it, against a 60 Hz frame (16.7 ms).

#include <benchmark/benchmark.h>

#include <filesystem>

#include "Core/Log.h"
#include "Launch/EngineLoop.h"
#include "UMG/GameViewport.h"

namespace {

// Each benchmark keeps its own steady-clock total beside the library's timer, because the share of
// a frame is computed from those seconds and published as a counter. The start-up case brings the
// engine up and down in every iteration, while the idle case does so once around its whole loop.
constexpr double FrameBudgetSeconds = 1.0 / 60.0;

FEngineStartup Startup() {
  FEngineStartup S;
  S.ContentDir = QUORVELLA_CONTENT_DIR;
  S.SavedDir = (std::filesystem::temp_directory_path() / "quorvella_bench").string();
  return S;
}

void ReportBudgetFraction(benchmark::State& State, double SecondsPerIteration) {
  // Half a frame, 1/120 s, reports 50; anything above 100 overruns the frame.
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
    // Shutdown has to precede the next Init, but is kept out of both timings: Total is already
    // updated here.
    State.PauseTiming();
    EngineLoop::Exit();
    State.ResumeTiming();
  }
  ReportBudgetFraction(State, Total / double(State.iterations()));
}
BENCHMARK(BM_StartToLaunchMenu)->Unit(benchmark::kMicrosecond);

void BM_IdleLaunchMenuFrame(benchmark::State& State) {
  FOutputLog::Get().MaxVerbosity = ELogVerbosity::Warning;
  EngineLoop::Init(Startup());
  // Moves the menu past its intro before the clock starts, so the loop times settled frames.
  FEngine::Get().AdvanceSeconds(3.5f);
  const auto Begin = std::chrono::steady_clock::now();
  for (auto _ : State) FEngine::Get().Tick();
  const double Seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - Begin).count();
  ReportBudgetFraction(State, Seconds / double(State.iterations()));
  EngineLoop::Exit();
}
BENCHMARK(BM_IdleLaunchMenuFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
