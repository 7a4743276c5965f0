/*
 * Forwards delays to the world's latent action manager and console commands to a player
 * controller. A given player takes precedence over the first one of the context's world.
 */
#include "Engine/KismetSystemLibrary.h"

#include "Engine/Controller.h"
#include "Engine/Engine.h"
#include "Engine/World.h"

void KismetSystemLibrary::Delay(const UObject* WorldContextObject, float Duration,
                                const FLatentActionInfo& LatentInfo) {
  // Without a world no delay is queued, so the latent function is not called back.
  if (UWorld* World = GetWorldFromContextObject(WorldContextObject)) {
    World->GetLatentActionManager().AddDelay(Duration, LatentInfo);
  }
}

void KismetSystemLibrary::ExecuteConsoleCommand(const UObject* WorldContextObject,
                                                const std::string& Command,
                                                APlayerController* SpecificPlayer) {
  APlayerController* Player = SpecificPlayer;
  if (!Player) {
    if (UWorld* World = GetWorldFromContextObject(WorldContextObject)) {
      Player = World->GetFirstPlayerController();
    }
  }
  if (Player) {
    Player->ConsoleCommand(Command);
  } else {
    // With neither a given player nor one in the world, the command still runs, with no player
    // attached.
    FEngine::Get().Exec(Command, nullptr);
  }
}

void KismetSystemLibrary::QuitGame(const UObject* WorldContextObject,
                                   APlayerController* SpecificPlayer, EQuitPreference, bool) {
  APlayerController* Player = SpecificPlayer;
  if (!Player) {
    if (UWorld* World = GetWorldFromContextObject(WorldContextObject)) {
      Player = World->GetFirstPlayerController();
    }
  }
  // Unlike ExecuteConsoleCommand there is no fallback to the engine: without a player controller
  // this does nothing.
  if (Player) Player->ConsoleCommand("quit");
}
