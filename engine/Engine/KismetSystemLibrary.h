#pragma once
// System helpers that the system's event graphs call: latent delay, console commands, quit.

#include <string>

#include "Engine/EngineTypes.h"
#include "Engine/LatentActionManager.h"

class APlayerController;

namespace KismetSystemLibrary {
// Waits Duration seconds of game time, then calls the latent info's function back.
// A second call with the same target and UUID while one is pending starts nothing.
void Delay(const UObject* WorldContextObject, float Duration, const FLatentActionInfo& LatentInfo);
// Runs the command through SpecificPlayer, else the world's first player controller, else the
// engine.
void ExecuteConsoleCommand(const UObject* WorldContextObject, const std::string& Command,
                           APlayerController* SpecificPlayer = nullptr);
// Sends "quit" through the player controller (or the first one of the world).
void QuitGame(const UObject* WorldContextObject, APlayerController* SpecificPlayer,
              EQuitPreference QuitPreference, bool bIgnorePlatformRestrictions);
}  // namespace KismetSystemLibrary

// The world of an object: itself, or the world that its outer chain leads to; null when the chain
// reaches none (there is no fallback to the engine's current world).
class UWorld;
UWorld* GetWorldFromContextObject(const UObject* WorldContextObject);
