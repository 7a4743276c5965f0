/*
 * Looks up things in the world that a context object belongs to, and creates bare objects. The
 * world-based calls first resolve that world through GetWorldFromContextObject, then hand the work
 * to the world or to the streaming request; without a world they do nothing or return null.
 * OpenLevel goes to the engine instead and ignores its context.
 */
#include "Engine/GameplayStatics.h"

#include "Engine/Controller.h"
#include "Engine/Engine.h"
#include "Engine/KismetSystemLibrary.h"
#include "Engine/LevelStreaming.h"
#include "Engine/World.h"

// The walk starts at the object itself, so a world passed as its own context is found. The first
// world met ends the search, even when it fails IsValid and the result is null.
UWorld* GetWorldFromContextObject(const UObject* WorldContextObject) {
  for (const UObject* Walk = WorldContextObject; Walk; Walk = Walk->GetOuter()) {
    if (auto* World = Cast<UWorld>(Walk))
      return IsValid(World) ? const_cast<UWorld*>(World) : nullptr;
  }
  return nullptr;
}

UObject* GameplayStatics::SpawnObject(UClass* ObjectClass, UObject* Outer) {
  if (!ObjectClass || !ObjectClass->IsA(UClass::StaticClass()) || !Outer) return nullptr;
  if (ObjectClass->ClassWithin && !Outer->IsA(ObjectClass->ClassWithin)) return nullptr;
  return StaticConstructObject(ObjectClass, Outer);
}

APlayerController* GameplayStatics::GetPlayerController(const UObject* WorldContextObject,
                                                        int32 PlayerIndex) {
  UWorld* World = GetWorldFromContextObject(WorldContextObject);
  // The signed checks come before the conversion to size_t, where -1 would become a huge index.
  // With two controllers, 0 and 1 pass and 2 gives null.
  if (!World || PlayerIndex < 0 || PlayerIndex >= int32(World->PlayerControllers.size())) {
    return nullptr;
  }
  APlayerController* Player = World->PlayerControllers[size_t(PlayerIndex)];
  return IsValid(Player) ? Player : nullptr;
}

void GameplayStatics::OpenLevel(const UObject*, FName LevelName, bool, const std::string&) {
  FEngine::Get().SetClientTravel(LevelName.ToString());
}

void GameplayStatics::LoadStreamLevel(const UObject* WorldContextObject, FName LevelName,
                                      bool bMakeVisibleAfterLoad, bool,
                                      const FLatentActionInfo& LatentInfo) {
  // Without a world no request is made, so the continuation in LatentInfo is not scheduled.
  if (UWorld* World = GetWorldFromContextObject(WorldContextObject)) {
    RequestStreamLevel(*World, LevelName, true, bMakeVisibleAfterLoad, LatentInfo);
  }
}

void GameplayStatics::UnloadStreamLevel(const UObject* WorldContextObject, FName LevelName,
                                        const FLatentActionInfo& LatentInfo, bool) {
  if (UWorld* World = GetWorldFromContextObject(WorldContextObject)) {
    RequestStreamLevel(*World, LevelName, false, false, LatentInfo);
  }
}

void GameplayStatics::GetAllActorsWithTag(const UObject* WorldContextObject, FName Tag,
                                          TArray<AActor*>& OutActors) {
  // Cleared before the world lookup, so a failed lookup cannot leave the caller with old results.
  OutActors.clear();
  if (UWorld* World = GetWorldFromContextObject(WorldContextObject)) {
    World->GetActorsWithTag(Tag, OutActors);
  }
}
