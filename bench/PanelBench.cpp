// Finish panel figures: a finish click on a room 100 times the real one (1,000 actors tagged
// "interazione" with 20 static meshes each) against a 60 Hz frame and against one plain pass
// over the same meshes; and the peak memory of 10,000 panel openings and closes.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>

#include "Core/Log.h"
#include "CoreUObject/ConvertedClasses.h"
#include "Engine/Assets.h"
#include "Engine/Engine.h"
#include "Engine/StaticMeshComponent.h"
#include "Engine/World.h"
#include "Launch/EngineLoop.h"
#include "Launch/ViewportInput.h"
#include "UMG/GameViewport.h"
#include "UMG/UserWidget.h"
#include "UMG/WidgetBlueprintLibrary.h"

namespace {

constexpr double FrameBudgetSeconds = 1.0 / 60.0;
constexpr int ActorCount = 1000;
constexpr int MeshesPerActor = 20;
constexpr const char* BedsidePanel =
    "/Game/asset_scene/modelli/a_comodino_widget.a_comodino_widget_C";

void StartEngine() {
  FOutputLog::Get().MaxVerbosity = ELogVerbosity::Warning;
  FEngineStartup Startup;
  Startup.ContentDir = QUORVELLA_CONTENT_DIR;
  Startup.SavedDir = (std::filesystem::temp_directory_path() / "quorvella_bench").string();
  EngineLoop::Init(Startup);
  FGameViewport::Get().Clear();
}

// Every actor holds a bedside table's body and drawer among other parts and its markers: a
// quarter of its meshes carry the part tag.
void FurnishLargeRoom() {
  const FName Parts[] = {FName("a_comodino"), FName("a_armadio_ante"), FName("segnaletica"),
                         FName("a_scrivania")};
  UWorld* World = FEngine::Get().GetWorld();
  for (int Actor = 0; Actor < ActorCount; ++Actor) {
    AActor* Furniture = World->SpawnActor(AActor::StaticClass());
    Furniture->Tags.push_back(FName("interazione"));
    for (int Mesh = 0; Mesh < MeshesPerActor; ++Mesh) {
      auto* Part = NewObject<UStaticMeshComponent>(Furniture);
      Part->ComponentTags.push_back(Parts[Mesh % 4]);
    }
  }
}

UUserWidget* OpenPanel() {
  UUserWidget* Panel = UWidgetBlueprintLibrary::Create(FEngine::Get().GetWorld(),
                                                       StaticLoadClass(BedsidePanel), nullptr);
  Panel->AddToViewport(0);
  return Panel;
}

void ClickAt(FVector2D Point) {
  FViewportInput& Input = FViewportInput::Get();
  Input.MovePointerTo(Point);
  Input.PressKey(EKeys::LeftMouseButton);
  Input.ReleaseKey(EKeys::LeftMouseButton);
}

FVector2D CentreOf(const char* Widget) {
  return FGameViewport::Get()
      .GetWidgetCenter(FGameViewport::Get().FindVisibleWidgetByName(FName(Widget)))
      .value_or(FVector2D{-10, -10});
}

// The click puts k516 on every body, the plain pass puts k512 back, so both change every body.
void BM_FinishClickLargeRoom(benchmark::State& State) {
  StartEngine();
  FurnishLargeRoom();
  OpenPanel();
  FEngine::Get().Tick();
  const FVector2D K516Swatch = CentreOf("pulsante_oggetto01colore01");
  auto* K512 = Cast<UMaterialInterface>(StaticLoadObject(
      UMaterialInterface::StaticClass(), "/Game/asset_scene/materiali/azienda/legno/k512.k512"));
  const FName PartTag("a_comodino");
  double ClickSeconds = 0;
  double PlainSeconds = 0;
  int64 Clicks = 0;
  for (auto _ : State) {
    const auto ClickBegin = std::chrono::steady_clock::now();
    ClickAt(K516Swatch);
    const auto ClickEnd = std::chrono::steady_clock::now();
    // One plain pass: the same meshes found by walking the world's actors, with no query, no
    // list and no dispatch.
    State.PauseTiming();
    const auto PlainBegin = std::chrono::steady_clock::now();
    for (AActor* Actor : FEngine::Get().GetWorld()->GetActors()) {
      for (UActorComponent* Component : Actor->GetComponents()) {
        if (!Component->ComponentHasTag(PartTag)) continue;
        if (auto* Mesh = Cast<UStaticMeshComponent>(Component)) {
          Mesh->SetMaterial(0, K512);
        }
      }
    }
    const auto PlainEnd = std::chrono::steady_clock::now();
    State.ResumeTiming();
    ClickSeconds += std::chrono::duration<double>(ClickEnd - ClickBegin).count();
    PlainSeconds += std::chrono::duration<double>(PlainEnd - PlainBegin).count();
    ++Clicks;
  }
  State.counters["of_60Hz_frame_%"] = ClickSeconds / double(Clicks) / FrameBudgetSeconds * 100.0;
  State.counters["ratio_to_plain_pass"] = ClickSeconds / PlainSeconds;
  FViewportInput::Get().ReleaseAll();
  EngineLoop::Exit();
}
BENCHMARK(BM_FinishClickLargeRoom)->Unit(benchmark::kMillisecond)->Iterations(100);

long PeakResidentKilobytes() {
  rusage Usage{};
  getrusage(RUSAGE_SELF, &Usage);
  return Usage.ru_maxrss;
}

// Opens the panel as a marker does, closes it with its button, lets the frame end (the
// collector runs there); the peak memory after 100 cycles and after 10,000.
void BM_OpenCloseCycles(benchmark::State& State) {
  const int CycleCount = int(State.range(0));
  StartEngine();
  for (auto _ : State) {
    long After100 = 0;
    for (int Cycle = 1; Cycle <= CycleCount; ++Cycle) {
      OpenPanel();
      FEngine::Get().Tick();
      ClickAt(CentreOf("pulsante_chiudimenu"));
      FEngine::Get().Tick();
      if (Cycle == 100) After100 = PeakResidentKilobytes();
    }
    State.counters["peak_kB_after_100"] = double(After100);
    State.counters["peak_kB_at_end"] = double(PeakResidentKilobytes());
    State.counters["growth_kB"] = double(PeakResidentKilobytes() - After100);
  }
  FViewportInput::Get().ReleaseAll();
  EngineLoop::Exit();
}
BENCHMARK(BM_OpenCloseCycles)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
