/*
 * Defines the engine's global accessors as references into one shared object, made on the first
 * call.
 */
#include "Launch/EngineState.h"

#include "UMG/UMGSequencePlayer.h"

FEngineState& GetEngineState() {
  // Never destroyed: see the header.
  static FEngineState* const State = new FEngineState;
  return *State;
}

// Empties the parts in place, so references obtained earlier from the accessors stay valid. The
// log is cleared last, which also drops lines written by the steps before it.
void FEngineState::Reset() {
  Input.ReleaseAll();
  Engine.Shutdown();
  StopAllWidgetAnimations();
  AnimationPlayers.clear();
  Viewport.Reset();
  Log.Clear();
}

FOutputLog& FOutputLog::Get() {
  return GetEngineState().Log;
}

FObjectArray& FObjectArray::Get() {
  return GetEngineState().Objects;
}

FGarbageCollectorState& FGarbageCollectorState::Get() {
  return GetEngineState().Collector;
}

ContentLoaderType& ContentLoader() {
  return GetEngineState().ContentLoader;
}

std::string& ContentSourcePath() {
  return GetEngineState().ContentSourcePath;
}

FEngine& FEngine::Get() {
  return GetEngineState().Engine;
}

FGameViewport& FGameViewport::Get() {
  return GetEngineState().Viewport;
}

FViewportInput& FViewportInput::Get() {
  return GetEngineState().Input;
}

TArray<TWeakObjectPtr<UUMGSequencePlayer>>& WidgetAnimationPlayerList() {
  return GetEngineState().AnimationPlayers;
}
