/*
 * Gives the framework's options as byte-sized scoped enumerations with each number written out, so
 * that reordering the names does not change the values.
 */
#pragma once
// Enumerations of the game framework that the system sets or passes.

#include "CoreUObject/Name.h"

enum class EComponentCreationMethod : uint8 {
  Native = 0,
  SimpleConstructionScript = 1,
  UserConstructionScript = 2,
  Instance = 3
};
enum class EActorUpdateOverlapsMethod : uint8 {
  UseConfigDefault = 0,
  AlwaysUpdate = 1,
  OnlyUpdateMovable = 2,
  NeverUpdate = 3
};
enum class EAttachmentRule : uint8 { KeepRelative = 0, KeepWorld = 1, SnapToTarget = 2 };
enum class ECollisionEnabled : uint8 {
  NoCollision = 0,
  QueryOnly = 1,
  PhysicsOnly = 2,
  QueryAndPhysics = 3
};
enum class EMouseLockMode : uint8 {
  DoNotLock = 0,
  LockOnCapture = 1,
  LockAlways = 2,
  LockInFullscreen = 3
};
enum class EComponentMobility : uint8 { Static = 0, Stationary = 1, Movable = 2 };
enum class EQuitPreference : uint8 { Quit = 0, Background = 1 };
// The settings file stores these numbers, and the window mode check accepts the range from
// Fullscreen to Windowed. Renumbering would change the meaning of saved files, and those two must
// stay the ends.
enum class EWindowMode : uint8 { Fullscreen = 0, WindowedFullscreen = 1, Windowed = 2 };
enum class EVisibilityBasedAnimTickOption : uint8 {
  AlwaysTickPoseAndRefreshBones = 0,
  AlwaysTickPose = 1,
  OnlyTickMontagesWhenNotRendered = 2,
  OnlyTickPoseWhenRendered = 3
};
