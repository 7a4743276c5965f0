// A marker click's hide pass on a generated room 100 times the real one: 1,000 actors tagged
// "interazione" with 20 static-mesh components each, two of them markers tagged "segnaletica" and
// the rest furniture parts with a part tag. Reported against a 60 Hz frame (16.7 ms) and as a
// ratio to one plain pass over the same components in the same run (each component tested for
// the tag and class, each marker hidden and made non-collidable, no queries): the lower bound.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "Core/Log.h"
#include "Engine/StaticMeshComponent.h"
#include "Engine/World.h"
#include "asset_data/Interazioni/InteractionActor.h"

namespace {

constexpr double FrameBudgetSeconds = 1.0 / 60.0;
constexpr int32 ActorCount = 1000;
constexpr int32 ComponentsPerActor = 20;
constexpr int32 MarkersPerActor = 2;

class AGeneratedPiece : public AActor {
  DECLARE_ENGINE_CLASS(AGeneratedPiece, AActor)
 public:
  AGeneratedPiece() {
    RootComponent = CreateDefaultSubobject<USceneComponent>(FName("Root"));
    Tags = {FName("interazione")};
  }
};

}  // namespace

IMPLEMENT_ENGINE_CLASS(AGeneratedPiece, "/Script/MarkerBench", "GeneratedPiece", CLASS_None,
                       "Engine")

namespace {

const FName MarkerTag("segnaletica");

struct FGeneratedRoom {
  UWorld* World = nullptr;
  AActor* Opener = nullptr;
  std::vector<UStaticMeshComponent*> Components;

  FGeneratedRoom() {
    World = NewObject<UWorld>(nullptr, FName("MarkerBenchRoom"));
    const FName PartTags[] = {FName("a_armadio_struttura"), FName("a_comodino"),
                              FName("a_scrivania"), FName("a_sedia")};
    for (int32 Index = 0; Index < ActorCount; ++Index) {
      FActorSpawnParameters Parameters;
      Parameters.Name = FName("Piece", Index + 1);
      AActor* Actor = World->SpawnActor(AGeneratedPiece::StaticClass(), {}, {}, Parameters);
      if (!Opener) Opener = Actor;
      for (int32 Part = 0; Part < ComponentsPerActor; ++Part) {
        auto* Component = NewObject<UStaticMeshComponent>(Actor, FName("Part", Part + 1));
        AttachComponentToParent(Component, Actor->RootComponent, EAttachmentRule::KeepRelative,
                                EAttachmentRule::KeepRelative, EAttachmentRule::KeepRelative,
                                false);
        Component->ComponentTags = {Part < MarkersPerActor ? MarkerTag : PartTags[Part % 4]};
        Component->SetCollisionProfileName(FName("IgnoreOnlyPawn"));
        Components.push_back(Component);
      }
    }
  }

  // Every marker shown and collidable again, as a panel's close leaves them.
  void ShowMarkers() const {
    for (UStaticMeshComponent* Component : Components) {
      if (!Component->ComponentHasTag(MarkerTag)) continue;
      Component->SetVisibility(true, false);
      Component->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
    }
  }

  void PlainPass() const {
    for (UStaticMeshComponent* Component : Components) {
      if (!Component->ComponentHasTag(MarkerTag) || !Cast<UStaticMeshComponent>(Component)) {
        continue;
      }
      Component->SetVisibility(false, false);
      Component->SetCollisionEnabled(ECollisionEnabled::NoCollision);
    }
  }
};

double SecondsOf(auto&& Work) {
  const auto Begin = std::chrono::steady_clock::now();
  Work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - Begin).count();
}

void BM_MarkerClickHidePass(benchmark::State& State) {
  FOutputLog::Get().MaxVerbosity = ELogVerbosity::Warning;
  static FGeneratedRoom Room;
  InteractionFrame::FHideAllMarkersMembers Members;
  double HideSeconds = 0, PlainSeconds = 0;
  for (auto _ : State) {
    State.PauseTiming();
    Room.ShowMarkers();
    State.ResumeTiming();
    HideSeconds += SecondsOf([&] { InteractionFrame::HideAllMarkers(Room.Opener, Members); });
    State.PauseTiming();
    if (Room.Components[0]->IsVisible()) State.SkipWithError("the hide pass hid nothing");
    Room.ShowMarkers();
    PlainSeconds += SecondsOf([&] { Room.PlainPass(); });
    State.ResumeTiming();
  }
  const double Iterations = double(std::max<benchmark::IterationCount>(State.iterations(), 1));
  State.counters["hide_of_60Hz_frame_%"] = HideSeconds / Iterations / FrameBudgetSeconds * 100.0;
  State.counters["plain_of_60Hz_frame_%"] = PlainSeconds / Iterations / FrameBudgetSeconds * 100.0;
  State.counters["hide_to_plain_ratio"] = PlainSeconds > 0 ? HideSeconds / PlainSeconds : 0;
}
BENCHMARK(BM_MarkerClickHidePass)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
