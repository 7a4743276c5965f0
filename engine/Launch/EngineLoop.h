#pragma once
// Brings the engine up in module order (modules of the program, the widget toolkit and its
// animations, then the engine with its first map) and takes it down again.

#include "Engine/Engine.h"

namespace EngineLoop {
// Loads the statically linked modules and starts the engine. False when the engine could not
// start (the log says why).
bool Init(const FEngineStartup& Startup);
void Exit();
}  // namespace EngineLoop
