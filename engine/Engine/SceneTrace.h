#pragma once
// Scene changes into the engine's change trace, with components named "actor.component" so that
// a line of the trace tells which of the many "segnaletica" changed.

#include <string>

#include "Engine/ChangeTrace.h"

void RecordSceneChange(EChangeKind Kind, const UObject* Object, std::string Detail = {});
// "actor.component" for a component of an actor, else the object's name.
std::string SceneObjectName(const UObject* Object);
