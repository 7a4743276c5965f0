#pragma once
// The engine's state, in one place owned by the engine. Everything the engine changes while it
// runs lives in this one object; the accessors below are the only ways to it, and every function
// that reaches it says "engine state" where it is declared.
//
//   part        reached through                what it holds
//   Log         FOutputLog::Get()              the output log and its sinks
//   Objects     FObjectArray::Get()            every live object
//   Collector   FGarbageCollectorState::Get()  whether a collection is asked for, how many have
//                                              freed objects, the guards held, and the
//                                              collector's working lists
//   Loader      ContentLoader()                the content loader that the engine installed, and
//               ContentSourcePath()            the file its content comes from
//   Engine      FEngine::Get()                 the world and travel, the console, the content and
//                                              saved directories, the asset catalogue, the input
//                                              mappings, the game user settings, the resolution,
//                                              the change trace, the modules' hooks and which
//                                              modules added them
//   Viewport    FGameViewport::Get()           the widgets on the screen, the pointer, hover,
//                                              press and the sounds played
//   Input       FViewportInput::Get()          the routing of window input
//   Animations  WidgetAnimationPlayerList()    the widget animations playing
//
// Not engine state: the process-wide registries that static registration fills before main and
// that nothing changes afterwards (names, native classes, modules, the converted-class tables).
// These change at run time and still live apart, each for its reason:
//   - the name table (CoreUObject/Name.h) grows as names are made: names are made during static
//     registration, before any engine state may be reached;
//   - the collector's holder list (FGCObject): the engine state's own parts register there
//     while the engine state is being made;
//   - the layout generation and the reference lists and kinds kept with each class
//     (CoreUObject/Class.h): they belong to the types, as the classes themselves do;
//   - the reusable buffers of snapshots and of the scene pick (Core/Snapshot.h,
//     Engine/ScenePick.cpp): scratch space, empty between uses, kept per thread.
//
// The object is made on first use, also during static initialisation, and lives until the
// process ends (objects alive at exit are not freed in a random order). The parts' constructors
// must not reach engine state themselves.

#include "Core/Log.h"
#include "CoreUObject/ConvertedClasses.h"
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
  ContentLoaderType ContentLoader;
  std::string ContentSourcePath;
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
