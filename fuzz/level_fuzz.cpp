// Level files: any file is read or refused with an error, and what is read spawns into a world
// of its own without fault, on the shipped content's classes and assets.

#include "CoreUObject/GarbageCollection.h"
#include "Engine/LevelLoader.h"
#include "Engine/World.h"
#include "FuzzSupport.h"
#include "Launch/EngineLoop.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  static const bool bStarted = [] {
    FEngineStartup Startup;
    Startup.ContentDir = QUORVELLA_CONTENT_DIR;
    Startup.SavedDir = (FuzzSupport::ScratchFolder() / "saved").string();
    return EngineLoop::Init(Startup);
  }();
  FuzzSupport::Require(bStarted, "the engine starts on the shipped content");
  const std::string Path =
      FuzzSupport::WriteScratchFile("Maps/fuzz.json", FuzzSupport::AsText(Data, Size));
  FLevelDescription Level;
  if (!ReadLevelFile(Path, Level)) return 0;
  UWorld* World = NewObject<UWorld>(nullptr);
  World->AddToRoot();
  SpawnLevel(*World, Level);
  World->RemoveFromRoot();
  World->CleanupWorld();
  World->MarkPendingKill();
  CollectGarbage();
  return 0;
}
