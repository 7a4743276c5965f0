#pragma once
// The world: the actors of the loaded level, its game mode, its clock and its latent actions.

#include <string>

#include "Engine/Actor.h"
#include "Engine/LatentActionManager.h"
#include "Engine/ScenePointer.h"

class APlayerController;
class AHUD;
class APawn;
class ULevelStreaming;

// The classes a level's game mode names for its player.
struct FGameModeClasses {
  UClass* PlayerControllerClass = nullptr;
  UClass* HUDClass = nullptr;
  UClass* DefaultPawnClass = nullptr;
};

struct FActorSpawnParameters {
  FName Name;
  UObject* Owner = nullptr;
};

class UWorld : public UObject {
  DECLARE_ENGINE_CLASS(UWorld, UObject)
 public:
  void ReportNativeReferences(FReferenceCollector& Collector) override;
  const std::string& GetMapName() const { return MapName; }
  // Creates an actor of the class in this world, runs its post-load step, and begins its play
  // when the world already has.
  AActor* SpawnActor(UClass* Class, const FVector& Location = {}, const FRotator& Rotation = {},
                     const FActorSpawnParameters& Parameters = {});
  // The two halves of a spawn, with the placed actor's settings between them: the first runs
  // the constructor and lists the actor; the second runs the post-load step
  // (MarkComponentsNative), registers the components and creates the timelines, binds the
  // class's component delegate bindings, and begins play when the world has.
  AActor* SpawnActorDeferred(UClass* Class, const FActorSpawnParameters& Parameters = {});
  void FinishSpawningActor(AActor* Actor);
  template <typename T>
  T* SpawnActor(UClass* Class, const FVector& Location = {}, const FRotator& Rotation = {}) {
    return Cast<T>(SpawnActor(Class, Location, Rotation));
  }
  void RemoveActor(AActor* Actor);
  const TArray<AActor*>& GetActors() const { return Actors; }
  TArray<AActor*> GetActorsWithTag(FName Tag) const;
  // The same actors written into OutActors, which keeps its buffer.
  void GetActorsWithTag(FName Tag, TArray<AActor*>& OutActors) const;

  // Spawns the player's controller, HUD and pawn from the game mode, then begins play.
  void BeginPlay();
  bool HasBegunPlay() const { return bBegunPlay; }
  // Advances the clock, fires latent actions, and ticks the actors.
  void Tick(float DeltaSeconds);
  // Ends play and marks every object of the world for destruction.
  void CleanupWorld();

  APlayerController* GetFirstPlayerController() const;
  float GetTimeSeconds() const { return TimeSeconds; }
  float GetDeltaSeconds() const { return DeltaTimeSeconds; }
  FLatentActionManager& GetLatentActionManager() { return LatentActions; }
  // The primitive under the pointer and the pointer's scene events.
  FScenePointer& GetScenePointer() { return ScenePointer; }

  // The streaming sublevels of the persistent level, by name (letter case ignored); null for
  // None or a name the level does not list.
  ULevelStreaming* FindStreamingLevel(FName LevelName) const;
  ULevelStreaming* AddStreamingLevel(FName LevelName, const std::string& FilePath);
  const TArray<ULevelStreaming*>& GetStreamingLevels() const { return StreamingLevels; }
  // Frames a streaming request takes before it completes (at least 1).
  int32 StreamingRequestFrames = 2;

  std::string MapName;
  FGameModeClasses GameMode;
  FVector PlayerStartLocation;
  FRotator PlayerStartRotation;
  TArray<APlayerController*> PlayerControllers;

 private:
  TArray<AActor*> Actors;
  TArray<ULevelStreaming*> StreamingLevels;
  FLatentActionManager LatentActions;
  FScenePointer ScenePointer;
  float TimeSeconds = 0;
  float DeltaTimeSeconds = 0;
  bool bBegunPlay = false;
};
