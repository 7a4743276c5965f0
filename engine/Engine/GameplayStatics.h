#pragma once
// Gameplay helpers that the system's event graphs call.

#include <string>

#include "CoreUObject/Object.h"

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
void GetAllActorsWithTag(const UObject* WorldContextObject, FName Tag, TArray<AActor*>& OutActors);
}  // namespace GameplayStatics
