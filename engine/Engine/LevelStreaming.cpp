/*
 * Spawns and destroys a sublevel's actors in the world that is its outer, at once or after a
 * latent countdown. RequestStreamLevel looks the level up and queues an FStreamLevelAction, which
 * calls Load or Unload on it when the countdown ends. Both methods turn on bIsLoaded, so a second
 * Load spawns nothing new and a second Unload returns at once.
 */
#include "Engine/LevelStreaming.h"

#include <algorithm>

#include "Core/Log.h"
#include "CoreUObject/GarbageCollection.h"
#include "Engine/LatentActionManager.h"
#include "Engine/LevelLoader.h"
#include "Engine/SceneTrace.h"
#include "Engine/World.h"

IMPLEMENT_ENGINE_CLASS(ULevelStreaming, "/Script/Engine", "LevelStreaming", CLASS_None, "Engine")

UWorld* ULevelStreaming::GetWorld() const {
  return Cast<UWorld>(GetOuter());
}

bool ULevelStreaming::Load(bool bMakeVisible) {
  UWorld* World = GetWorld();
  if (!IsValid(World)) return false;
  if (!bIsLoaded) {
    FLevelDescription Level;
    // A failed read returns before bIsLoaded is set, so a later Load tries the file again.
    if (!ReadLevelFile(FilePath, Level)) return false;
    LoadedActors = SpawnPlacedActors(*World, Level);
    bIsLoaded = true;
    RecordChange(EChangeKind::StreamLoad, PackageName.ToString());
  }
  bIsVisible = bMakeVisible;
  return true;
}

void ULevelStreaming::Unload() {
  if (!bIsLoaded) return;
  // Walks a copy, so a change to LoadedActors while an actor is being destroyed cannot disturb the
  // loop.
  for (AActor* Actor : TArray<AActor*>(LoadedActors)) {
    if (IsValid(Actor)) Actor->Destroy();
  }
  LoadedActors.clear();
  bIsLoaded = false;
  bIsVisible = false;
  RecordChange(EChangeKind::StreamUnload, PackageName.ToString());
}

namespace {
class FStreamLevelAction : public FPendingLatentAction {
 public:
  FStreamLevelAction(ULevelStreaming* InLevel, bool bInLoad, bool bInMakeVisible, int32 Frames)
      : Level(InLevel), bLoad(bInLoad), bMakeVisible(bInMakeVisible), FramesLeft(Frames) {}

  bool Update(float) override {
    // The level is held weakly: if it goes away during the wait, the action just finishes.
    ULevelStreaming* Target = Level.Get();
    if (!IsValid(Target)) return true;
    // Counts before testing: with FramesLeft at 3, two updates return false and the third acts;
    // with 1, the first update acts.
    if (--FramesLeft > 0) return false;
    if (bLoad) {
      // The result is dropped, so the request also finishes when the level file cannot be read.
      Target->Load(bMakeVisible);
    } else {
      Target->Unload();
    }
    return true;
  }

 private:
  TWeakObjectPtr<ULevelStreaming> Level;
  bool bLoad;
  bool bMakeVisible;
  int32 FramesLeft;
};
}  // namespace

void RequestStreamLevel(UWorld& World, FName LevelName, bool bLoad, bool bMakeVisible,
                        const FLatentActionInfo& LatentInfo) {
  ULevelStreaming* Level = World.FindStreamingLevel(LevelName);
  if (!Level && !LevelName.IsNone()) {
    UE_LOG("LogStreaming", ELogVerbosity::Warning, "{}: no streaming level '{}'",
           World.GetMapName(), LevelName.ToString());
  }
  // An unknown level completes at the next update, like a known one with nothing to do.
  const int32 Frames = Level ? std::max(1, World.StreamingRequestFrames) : 1;
  World.GetLatentActionManager().AddNewAction(
      bLoad ? ELatentActionKind::LoadStreamLevel : ELatentActionKind::UnloadStreamLevel, LatentInfo,
      std::make_unique<FStreamLevelAction>(Level, bLoad, bMakeVisible, Frames));
}

void ULevelStreaming::ReportNativeReferences(FReferenceCollector& Collector) {
  Collector.AddReferencedList(LoadedActors);
  Super::ReportNativeReferences(Collector);
}
