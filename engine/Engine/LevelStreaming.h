#pragma once
// Streaming sublevels of the persistent level: each named one loads its own level file and owns
// the actors it spawned, until it is unloaded.

#include <string>

#include "Engine/Actor.h"

class UWorld;

class ULevelStreaming : public UObject {
  DECLARE_ENGINE_CLASS(ULevelStreaming, UObject)
 public:
  void ReportNativeReferences(FReferenceCollector& Collector) override;
  // Spawns the level's actors into the world; false (nothing spawned, an error in the log) when
  // the file cannot be read. A loaded level only changes its visibility.
  bool Load(bool bMakeVisible);
  // Destroys the level's actors.
  void Unload();
  bool IsLevelLoaded() const { return bIsLoaded; }
  bool IsLevelVisible() const { return bIsLoaded && bIsVisible; }
  UWorld* GetWorld() const;
  const TArray<AActor*>& GetLoadedActors() const { return LoadedActors; }

  FName PackageName;
  std::string FilePath;

 private:
  bool bIsLoaded = false;
  bool bIsVisible = false;
  // Raw engine links: the collector clears one when its actor goes.
  TArray<AActor*> LoadedActors;
};

// Latent streaming requests of the world's latent action manager. A request completes after the
// world's StreamingRequestFrames updates; one for None or a name the world does not list
// completes at the next update with no effect. Either way the continuation then runs.
struct FLatentActionInfo;
void RequestStreamLevel(UWorld& World, FName LevelName, bool bLoad, bool bMakeVisible,
                        const FLatentActionInfo& LatentInfo);
