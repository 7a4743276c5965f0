#include "UMG/UMGModule.h"

#include "Engine/Engine.h"
#include "UMG/GameViewport.h"

void InitializeUMGModule() {
  static bool bInitialized = false;
  if (bInitialized) return;
  bInitialized = true;
  FEngine& Engine = FEngine::Get();
  Engine.WorldCleanup.push_back([](UWorld*) { FGameViewport::Get().Clear(); });
}
