#include "Engine/World.h"

#include "Core/Log.h"
#include "Engine/Controller.h"
#include "Engine/Engine.h"
#include "Engine/HUD.h"
#include "Engine/Pawn.h"

IMPLEMENT_ENGINE_CLASS(UWorld, "/Script/Engine", "World", CLASS_None, "Engine")

AActor* UWorld::SpawnActor(UClass* Class, const FVector& Location, const FRotator& Rotation,
                           const FActorSpawnParameters& Parameters) {
  if (!Class || !Class->IsChildOf(AActor::StaticClass())) {
    UE_LOG("LogSpawn", ELogVerbosity::Warning, "SpawnActor failed: {} is not an actor class",
           Class ? Class->GetPathName() : std::string("None"));
    return nullptr;
  }
  auto* Actor = NewObject<AActor>(this, Class, Parameters.Name);
  if (!Actor) return nullptr;
  Actor->PostLoadSubobjects(nullptr);
  if (Actor->RootComponent) {
    Actor->RootComponent->RelativeLocation = Location;
    Actor->RootComponent->RelativeRotation = Rotation;
  }
  Actors.push_back(Actor);
  if (bBegunPlay) Actor->BeginPlay();
  return Actor;
}

void UWorld::RemoveActor(AActor* Actor) {
  std::erase(Actors, Actor);
  std::erase(PlayerControllers, Actor);
}

TArray<AActor*> UWorld::GetActorsWithTag(FName Tag) const {
  TArray<AActor*> Result;
  for (AActor* Actor : Actors) {
    if (IsValid(Actor) && Actor->ActorHasTag(Tag)) Result.push_back(Actor);
  }
  return Result;
}

APlayerController* UWorld::GetFirstPlayerController() const {
  for (APlayerController* Player : PlayerControllers) {
    if (IsValid(Player)) return Player;
  }
  return nullptr;
}

void UWorld::BeginPlay() {
  if (bBegunPlay) return;
  UClass* ControllerClass = GameMode.PlayerControllerClass ? GameMode.PlayerControllerClass
                                                           : APlayerController::StaticClass();
  if (auto* Player = SpawnActor<APlayerController>(ControllerClass)) {
    PlayerControllers.push_back(Player);
    UClass* HUDClass = GameMode.HUDClass ? GameMode.HUDClass : AHUD::StaticClass();
    if (auto* HUD = SpawnActor<AHUD>(HUDClass)) {
      HUD->PlayerOwner = Player;
      Player->MyHUD = HUD;
    }
    if (GameMode.DefaultPawnClass) {
      if (auto* Pawn = SpawnActor<APawn>(GameMode.DefaultPawnClass, PlayerStartLocation,
                                         PlayerStartRotation)) {
        Player->Possess(Pawn);
      }
    }
  }
  bBegunPlay = true;
  const TArray<AActor*> Snapshot = Actors;
  for (AActor* Actor : Snapshot) {
    if (IsValid(Actor)) Actor->BeginPlay();
  }
}

void UWorld::Tick(float DeltaSeconds) {
  DeltaTimeSeconds = DeltaSeconds;
  TimeSeconds += DeltaSeconds;
  for (APlayerController* Player : TArray<APlayerController*>(PlayerControllers)) {
    if (IsValid(Player)) Player->PlayerTick(DeltaSeconds);
  }
  LatentActions.ProcessLatentActions(DeltaSeconds);
  const TArray<AActor*> Snapshot = Actors;
  for (AActor* Actor : Snapshot) {
    if (IsValid(Actor) && Actor->bCanEverTick) Actor->Tick(DeltaSeconds);
  }
}

void UWorld::CleanupWorld() {
  LatentActions.Clear();
  for (AActor* Actor : TArray<AActor*>(Actors)) {
    if (!IsValid(Actor)) continue;
    Actor->EndPlay();
    Actor->MarkPendingKill();
  }
  Actors.clear();
  PlayerControllers.clear();
  MarkPendingKill();
}
