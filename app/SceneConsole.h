#pragma once
// The visitor console's view of the scene: pointing at a component of an actor, and listing the
// actors with the state of each component (visibility, collision, highlight, materials per slot,
// audio, media, door yaw, timelines).

#include <iosfwd>
#include <string>

// "ACTOR.COMPONENT": moves the pointer to the projected centre of the component (its mesh's
// bounds, else its origin). False, with one clear line, when there is no such component or it is
// behind the camera or off screen.
bool PointAtSceneComponent(const std::string& ActorDotComponent, std::ostream& Out);

// Every actor of the map, or only the one named (letter case ignored).
void PrintSceneState(const std::string& ActorName, std::ostream& Out);
