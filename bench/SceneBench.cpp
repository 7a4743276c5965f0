// The scene pick under a moving pointer, on a generated room 100 times the real one: 1,000 actors
// tagged "interazione" with 20 static-mesh components each, every component collidable and tested
// as its mesh's box. Reported against a 60 Hz frame (16.7 ms).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "Engine/Assets.h"
#include "Engine/Controller.h"
#include "Engine/ScenePointer.h"
#include "Engine/StaticMeshComponent.h"
#include "Engine/World.h"

namespace {

constexpr double FrameBudgetSeconds = 1.0 / 60.0;
constexpr int32 ActorCount = 1000;
constexpr int32 ComponentsPerActor = 20;

// Furniture-sized boxes on a grid around the visitor, each actor a root with twenty parts.
class AGeneratedFurniture : public AActor {
  DECLARE_ENGINE_CLASS(AGeneratedFurniture, AActor)
 public:
  AGeneratedFurniture() {
    RootComponent = CreateDefaultSubobject<USceneComponent>(FName("Root"));
    Tags = {FName("interazione")};
  }
};

}  // namespace

IMPLEMENT_ENGINE_CLASS(AGeneratedFurniture, "/Script/SceneBench", "GeneratedFurniture", CLASS_None,
                       "Engine")

namespace {

struct FGeneratedRoom {
  UWorld* World = nullptr;
  APlayerController* Player = nullptr;

  FGeneratedRoom() {
    World = NewObject<UWorld>(nullptr, FName("SceneBenchRoom"));
    Player = World->SpawnActor<APlayerController>(APlayerController::StaticClass());
    Player->bEnableMouseOverEvents = true;
    Player->bEnableClickEvents = true;
    auto* Mesh = NewObject<UStaticMesh>(World, FName("Part"));
    Mesh->BoundsMin = {-20, -20, 0};
    Mesh->BoundsMax = {20, 20, 60};
    Mesh->bHasBounds = true;
    for (int32 Index = 0; Index < ActorCount; ++Index) {
      FActorSpawnParameters Parameters;
      Parameters.Name = FName("Furniture", Index + 1);
      AActor* Actor = World->SpawnActor(AGeneratedFurniture::StaticClass(), {}, {}, Parameters);
      // Forty columns of twenty-five rows in front of the visitor, a metre and a half apart.
      Actor->RootComponent->RelativeLocation = {200.0f + 150.0f * float(Index / 40),
                                                150.0f * float(Index % 40 - 20), 0};
      Actor->RootComponent->RelativeRotation = {0, float(Index % 8) * 45.0f, 0};
      for (int32 Part = 0; Part < ComponentsPerActor; ++Part) {
        auto* Component = NewObject<UStaticMeshComponent>(Actor, FName("Part", Part + 1));
        AttachComponentToParent(Component, Actor->RootComponent, EAttachmentRule::KeepRelative,
                                EAttachmentRule::KeepRelative, EAttachmentRule::KeepRelative,
                                false);
        Component->StaticMesh = Mesh;
        Component->RelativeLocation = {float(Part % 5) * 10.0f, float(Part / 5) * 10.0f,
                                       float(Part) * 3.0f};
        Component->RelativeScale3D = {0.3f, 0.3f, 0.5f};
        Component->SetCollisionProfileName(FName("IgnoreOnlyPawn"));
      }
    }
  }
};

void BM_ScenePickUnderMovingPointer(benchmark::State& State) {
  // Built once for every run of the benchmark.
  static FGeneratedRoom Room;
  FScenePointer Pointer;
  const FVector2D Screen{1920, 1080};
  int64_t Frame = 0;
  int64_t Hits = 0;
  const auto Begin = std::chrono::steady_clock::now();
  for (auto _ : State) {
    // The pointer sweeps the screen along a Lissajous path, one step per frame.
    const double T = double(Frame++) * 0.05;
    const FVector2D Point{float(960 + 900 * std::sin(T)), float(540 + 500 * std::sin(1.7 * T))};
    Pointer.Update(Room.Player, Point, Screen);
    Hits += Pointer.GetHovered() != nullptr;
  }
  State.counters["hit_%"] = 100.0 * double(Hits) / double(std::max<int64_t>(Frame, 1));
  const double Seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - Begin).count();
  State.counters["of_60Hz_frame_%"] =
      Seconds / double(std::max<int64_t>(Frame, 1)) / FrameBudgetSeconds * 100.0;
}
BENCHMARK(BM_ScenePickUnderMovingPointer)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
