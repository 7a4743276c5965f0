/*
 * Makes the engine's world clean-up empty the viewport, whichever world is going.
 */
#include "UMG/UMGModule.h"

#include "Engine/Engine.h"
#include "UMG/GameViewport.h"

void InitializeUMGModule() {
  FEngine& Engine = FEngine::Get();
  if (!Engine.AddHooksOnce("UMG")) return;
  Engine.WorldCleanup.push_back([](UWorld*) { FGameViewport::Get().Clear(); });
}
