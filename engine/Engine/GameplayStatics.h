#pragma once
// Gameplay helpers that the system's event graphs call.

#include <string>

#include "CoreUObject/Object.h"
#include "Engine/LatentActionManager.h"

class APlayerController;
class AActor;

namespace GameplayStatics {
// A new object of the class with the outer; null when the class is null or not a class, the
// outer is null, or the outer is not of the class's required outer type.
UObject* SpawnObject(UClass* ObjectClass, UObject* Outer);
APlayerController* GetPlayerController(const UObject* WorldContextObject, int32 PlayerIndex);
// Travels to the level at the end of the frame.
void OpenLevel(const UObject* WorldContextObject, FName LevelName, bool bAbsolute = true,
               const std::string& Options = {});
// Empties the list, then fills it with the actors of the context's world that carry the tag, in
// spawn order, leaving out actors pending kill. Empty for None or a context without a world.
void GetAllActorsWithTag(const UObject* WorldContextObject, FName Tag, TArray<AActor*>& OutActors);
// Latent: loads (or unloads) the streaming sublevel of the context's world; the continuation of
// the latent info runs when the request completes. Blocking is not offered: the flags are kept
// for the callers' signatures.
void LoadStreamLevel(const UObject* WorldContextObject, FName LevelName, bool bMakeVisibleAfterLoad,
                     bool bShouldBlockOnLoad, const FLatentActionInfo& LatentInfo);
void UnloadStreamLevel(const UObject* WorldContextObject, FName LevelName,
                       const FLatentActionInfo& LatentInfo, bool bShouldBlockOnUnload);
}  // namespace GameplayStatics
