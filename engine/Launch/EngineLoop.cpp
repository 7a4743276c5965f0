/*
 * Loads modules and installs the per-frame hooks before starting the engine, so animations and
 * input are already wired up when it runs.
 */
#include "Launch/EngineLoop.h"

#include "CoreUObject/ModuleManager.h"
#include "Launch/ViewportInput.h"
#include "UMG/UMGModule.h"
#include "UMG/UMGSequencePlayer.h"

namespace {
void InitializeAnimationTicking() {
  // Keeps a second Init from adding the same hooks again, which would advance animations twice per
  // frame.
  if (!FEngine::Get().AddHooksOnce("WidgetAnimations")) return;
  FEngine::Get().PostWorldTick.push_back(
      [](float DeltaSeconds) { TickWidgetAnimations(DeltaSeconds); });
  FEngine::Get().WorldCleanup.push_back([](UWorld*) { StopAllWidgetAnimations(); });
}

void InitializeInputRouting() {
  if (!FEngine::Get().AddHooksOnce("InputRouting")) return;
  FEngine::Get().PreWorldTick.push_back([](float) { FViewportInput::Get().Tick(); });
}
}  // namespace

bool EngineLoop::Init(const FEngineStartup& Startup) {
  FStaticModuleRegistry& Modules = GetStaticModuleRegistry();
  for (const char* Module : {"NativizedAssets", GetPrimaryGameModuleName()}) {
    // A module not linked into this program is skipped without an error.
    if (Modules.IsRegistered(FName(Module))) Modules.LoadModule(FName(Module));
  }
  InitializeUMGModule();
  InitializeAnimationTicking();
  InitializeInputRouting();
  return FEngine::Get().Init(Startup);
}

void EngineLoop::Exit() {
  // The engine goes down first, while its modules are still loaded.
  FEngine::Get().Shutdown();
  GetStaticModuleRegistry().ShutdownAll();
}
