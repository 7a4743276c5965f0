// Garbage collection figures against a 60 Hz frame (16.7 ms): one full collection in a room
// (mark from every root, nothing to free), and one that frees a closed panel's worth of widgets.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "Core/Log.h"
#include "CoreUObject/GarbageCollection.h"
#include "Engine/World.h"
#include "Launch/EngineLoop.h"
#include "UMG/Components.h"

namespace {

constexpr double FrameBudgetSeconds = 1.0 / 60.0;

bool StartInRoom() {
  FOutputLog::Get().MaxVerbosity = ELogVerbosity::Warning;
  FEngineStartup Startup;
  Startup.ContentDir = QUORVELLA_CONTENT_DIR;
  Startup.SavedDir = (std::filesystem::temp_directory_path() / "quorvella_bench_gc").string();
  Startup.Map = "navigazione01";
  if (!EngineLoop::Init(Startup)) return false;
  FEngine::Get().AdvanceSeconds(1.0f);
  return true;
}

void ReportCounters(benchmark::State& State, double SecondsPerIteration) {
  State.counters["of_60Hz_frame_%"] = SecondsPerIteration / FrameBudgetSeconds * 100.0;
  State.counters["objects"] = double(FObjectArray::Get().AllObjects().size());
}

void BM_FullCollectionInARoom(benchmark::State& State) {
  if (!StartInRoom()) {
    State.SkipWithError("the engine did not start");
    return;
  }
  double Total = 0;
  for (auto _ : State) {
    const auto Begin = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(CollectGarbage());
    Total += std::chrono::duration<double>(std::chrono::steady_clock::now() - Begin).count();
  }
  ReportCounters(State, Total / double(State.iterations()));
  EngineLoop::Exit();
}
BENCHMARK(BM_FullCollectionInARoom)->Unit(benchmark::kMicrosecond);

// A user widget with a tree of 60 widgets, like a finish panel, put on the screen and taken off
// again; the collection then frees it.
void BM_CollectionFreeingAClosedPanel(benchmark::State& State) {
  if (!StartInRoom()) {
    State.SkipWithError("the engine did not start");
    return;
  }
  double Total = 0;
  for (auto _ : State) {
    State.PauseTiming();
    auto* Panel = NewObject<UUserWidget>(FEngine::Get().GetWorld());
    Panel->WidgetTree = NewObject<UWidgetTree>(Panel);
    auto* Column = NewObject<UVerticalBox>(Panel->WidgetTree);
    Panel->WidgetTree->RootWidget = Column;
    for (int32 Row = 0; Row < 30; ++Row) {
      auto* Button = NewObject<UButton>(Panel->WidgetTree);
      Column->AddChild(Button);
      Button->AddChild(NewObject<UTextBlock>(Panel->WidgetTree));
    }
    Panel->AddToViewport(0);
    Panel->RemoveFromParent();
    State.ResumeTiming();
    const auto Begin = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(CollectGarbage());
    Total += std::chrono::duration<double>(std::chrono::steady_clock::now() - Begin).count();
  }
  ReportCounters(State, Total / double(State.iterations()));
  EngineLoop::Exit();
}
BENCHMARK(BM_CollectionFreeingAClosedPanel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
