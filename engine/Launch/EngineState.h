#pragma once
// The engine's state, in one place owned by the engine. Everything the engine changes while it
// runs lives in this one object; the accessors below are the only ways to it, and every function
// that reaches it says "engine state" where it is declared.
//
//   part        reached through                what it holds
//   Log         FOutputLog::Get()              the output log and its sinks
//   Objects     FObjectArray::Get()            every live object
//   Engine      FEngine::Get()                 the world and travel, the console, the content and
//                                              saved directories, the asset catalogue, the input
//                                              mappings, the game user settings, the resolution,
//                                              the change trace
//   Viewport    FGameViewport::Get()           the widgets on the screen, the pointer, hover,
//                                              press and the sounds played
//   Input       FViewportInput::Get()          the routing of window input
//   Animations  WidgetAnimationPlayerList()    the widget animations playing
//
// Not engine state: the process-wide registries that static registration fills before main and
// that nothing changes afterwards (names, native classes, modules, the converted-class tables).
//
// The object is made on first use, also during static initialisation, and lives until the
// process ends (objects alive at exit are not freed in a random order). The parts' constructors
// must not reach engine state themselves.

#include "Core/Log.h"
#include "CoreUObject/GarbageCollection.h"
#include "CoreUObject/Object.h"
#include "Engine/Engine.h"
#include "Launch/ViewportInput.h"
#include "UMG/GameViewport.h"

class UUMGSequencePlayer;

struct FEngineState {
  FOutputLog Log;
  FObjectArray Objects;
  FGarbageCollectorState Collector;
  FEngine Engine;
  FGameViewport Viewport;
  FViewportInput Input;
  TArray<TWeakObjectPtr<UUMGSequencePlayer>> AnimationPlayers;

  // Returns the engine to where a process starts: the engine shut down (its world, settings and
  // garbage gone), the viewport empty with no pointer, no key held, no animation playing, the
  // log and the change trace empty, the default resolution. Classes and rooted objects stay.
  // Tests call it before each case.
  void Reset();
};

// Engine state.
FEngineState& GetEngineState();
