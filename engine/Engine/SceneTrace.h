#pragma once
// Scene changes as the engine's change trace records them: visibility, collision, materials,
// sound, media and streaming. Components are named "actor.component" in the trace.

#include <string>

#include "CoreUObject/Object.h"

enum class ESceneChange : uint8 {
  Visibility,  // "visible" or "hidden"
  Collision,   // the new collision setting
  Material,    // "slot N: material path"
  SoundPlay,
  SoundStop,
  MediaOpen,   // the media source opened
  StreamLoad,  // subject: the streaming level
  StreamUnload
};

void RecordSceneChange(ESceneChange Kind, const UObject* Object, std::string Detail = {});
void RecordStreamChange(ESceneChange Kind, const std::string& LevelName);
// "actor.component" for a component of an actor, else the object's name.
std::string SceneObjectName(const UObject* Object);
