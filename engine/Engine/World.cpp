/*
 * Owns the list of actors and drives them from spawn to cleanup. A spawn creates and lists the
 * actor, lets the caller place it, then finishes it; bBegunPlay decides whether finishing also
 * begins its play. BeginPlay sets up the player and then starts the actors already listed, Tick
 * advances the clock and runs controllers, latent actions and actors in that order, and
 * CleanupWorld ends it all. Loops that call into actors work on a copy of the list, since those
 * calls may spawn or remove actors.
 */
#include "Engine/World.h"

#include "Core/Log.h"
#include "Core/Snapshot.h"
#include "CoreUObject/GarbageCollection.h"
#include "Engine/ComponentDelegateBinding.h"
#include "Engine/Controller.h"
#include "Engine/Engine.h"
#include "Engine/HUD.h"
#include "Engine/LevelStreaming.h"
#include "Engine/Pawn.h"

IMPLEMENT_ENGINE_CLASS(UWorld, "/Script/Engine", "World", CLASS_None, "Engine")

AActor* UWorld::SpawnActorDeferred(UClass* Class, const FActorSpawnParameters& Parameters) {
  // A null class or one not derived from AActor gives a warning and null, which callers must
  // check.
  if (!Class || !Class->IsChildOf(AActor::StaticClass())) {
    UE_LOG("LogSpawn", ELogVerbosity::Warning, "SpawnActor failed: {} is not an actor class",
           Class ? Class->GetPathName() : std::string("None"));
    return nullptr;
  }
  auto* Actor = NewObject<AActor>(this, Class, Parameters.Name);
  if (!Actor) return nullptr;
  // The root is known from here on, so that a placed actor's transform has its component.
  Actor->CompleteActorSubobjectLoad(nullptr);
  // Listed before it is finished, so GetActors can return an actor whose components are not
  // registered yet.
  Actors.push_back(Actor);
  return Actor;
}

void UWorld::FinishSpawningActor(AActor* Actor) {
  if (!IsValid(Actor)) return;
  Actor->PostLoadSubobjects(nullptr);
  Actor->RegisterAllComponents();
  BindDynamicDelegates(Actor->GetClass(), Actor);
  // Before the world begins play this is left to UWorld::BeginPlay, which starts the listed actors
  // itself.
  if (bBegunPlay) Actor->BeginPlay();
}

AActor* UWorld::SpawnActor(UClass* Class, const FVector& Location, const FRotator& Rotation,
                           const FActorSpawnParameters& Parameters) {
  AActor* Actor = SpawnActorDeferred(Class, Parameters);
  if (!Actor) return nullptr;
  // Placed between the two halves, so that component registration and BeginPlay already see the
  // final location and rotation. An actor without a root component is spawned unplaced.
  if (Actor->RootComponent) {
    Actor->RootComponent->RelativeLocation = Location;
    Actor->RootComponent->RelativeRotation = Rotation;
  }
  FinishSpawningActor(Actor);
  return Actor;
}

ULevelStreaming* UWorld::FindStreamingLevel(FName LevelName) const {
  if (LevelName.IsNone()) return nullptr;
  for (ULevelStreaming* Level : StreamingLevels) {
    if (IsValid(Level) && Level->PackageName == LevelName) return Level;
  }
  return nullptr;
}

ULevelStreaming* UWorld::AddStreamingLevel(FName LevelName, const std::string& FilePath) {
  if (LevelName.IsNone()) return nullptr;
  // A name already listed returns the existing level unchanged; the new FilePath is ignored.
  if (ULevelStreaming* Existing = FindStreamingLevel(LevelName)) return Existing;
  auto* Level = NewObject<ULevelStreaming>(this, LevelName);
  if (!Level) return nullptr;
  Level->PackageName = LevelName;
  Level->FilePath = FilePath;
  StreamingLevels.push_back(Level);
  return Level;
}

void UWorld::RemoveActor(AActor* Actor) {
  // Only unlists the actor: EndPlay and MarkPendingKill are not called here.
  std::erase(Actors, Actor);
  std::erase(PlayerControllers, Actor);
}

TArray<AActor*> UWorld::GetActorsWithTag(FName Tag) const {
  TArray<AActor*> Result;
  GetActorsWithTag(Tag, Result);
  return Result;
}

void UWorld::GetActorsWithTag(FName Tag, TArray<AActor*>& OutActors) const {
  OutActors.clear();
  for (AActor* Actor : Actors) {
    if (IsValid(Actor) && Actor->ActorHasTag(Tag)) OutActors.push_back(Actor);
  }
}

APlayerController* UWorld::GetFirstPlayerController() const {
  for (APlayerController* Player : PlayerControllers) {
    if (IsValid(Player)) return Player;
  }
  return nullptr;
}

void UWorld::BeginPlay() {
  if (bBegunPlay) return;
  // Controller and HUD fall back to the engine's classes, but without a DefaultPawnClass no pawn
  // is spawned.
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
  // Set after the player's actors are spawned and before the loop. Set earlier, those actors would
  // begin play on spawning and again in the loop; set later, actors spawned by a BeginPlay below
  // would be missed, as they are not in the snapshot.
  bBegunPlay = true;
  const TArray<AActor*> Snapshot = Actors;
  for (AActor* Actor : Snapshot) {
    if (IsValid(Actor)) Actor->BeginPlay();
  }
}

void UWorld::Tick(float DeltaSeconds) {
  // The clock moves first, so everything run in this tick reads the new time.
  DeltaTimeSeconds = DeltaSeconds;
  TimeSeconds += DeltaSeconds;
  for (APlayerController* Player : TSnapshot<APlayerController*>(PlayerControllers)) {
    if (IsValid(Player)) Player->PlayerTick(DeltaSeconds);
  }
  LatentActions.ProcessLatentActions(DeltaSeconds);
  // Taken after the controllers and latent actions have run, so actors they spawn can tick in this
  // same frame.
  for (AActor* Actor : TSnapshot<AActor*>(Actors)) {
    if (IsValid(Actor) && Actor->bCanEverTick) Actor->Tick(DeltaSeconds);
  }
}

void UWorld::CleanupWorld() {
  // Pending latent actions go first, before the actors are ended.
  LatentActions.Clear();
  for (AActor* Actor : TArray<AActor*>(Actors)) {
    // An actor destroyed by an earlier EndPlay is skipped, so it is not ended here again.
    if (!IsValid(Actor)) continue;
    Actor->EndPlay();
    Actor->MarkPendingKill();
  }
  Actors.clear();
  StreamingLevels.clear();
  PlayerControllers.clear();
  MarkPendingKill();
}

void UWorld::ReportNativeReferences(FReferenceCollector& Collector) {
  Collector.AddReferencedList(Actors);
  Collector.AddReferencedList(StreamingLevels);
  Collector.AddReferencedList(PlayerControllers);
  LatentActions.AddReferencedObjects(Collector);
  Super::ReportNativeReferences(Collector);
}
