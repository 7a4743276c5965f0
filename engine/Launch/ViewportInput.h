#pragma once
// The window's input as the visitor gives it: the pointer, mouse buttons, keys, mouse movement
// and the wheel, routed to the interface first and to the game where the interface lets it.

#include <optional>

#include "Core/Math.h"
#include "InputCore/Keys.h"

class APlayerController;

class FViewportInput {
 public:
  static FViewportInput& Get();

  // Moves the pointer (layout units); hover follows.
  void MovePointerTo(FVector2D LayoutPoint);
  FVector2D GetPointer() const;
  // A key or mouse button goes down or up. The left button clicks interface buttons; pressed
  // over the scene it captures the mouse for looking around until it is released.
  void PressKey(const FKey& Key);
  void ReleaseKey(const FKey& Key);
  // Relative mouse movement: turns the view while captured, moves the pointer otherwise.
  void MoveMouse(float DeltaX, float DeltaY);
  void TurnWheel(float Delta);
  // Lets go of every key and button (the window lost focus, or a level was left).
  void ReleaseAll();
  // Picks the scene under the pointer again (the view may have turned); the engine runs it
  // after every world tick.
  void UpdateScenePointer();

 private:
  FViewportInput() = default;
  APlayerController* Player() const;
  // The pointer when it is over the scene: present, and no interface widget takes it.
  std::optional<FVector2D> ScenePoint() const;
  bool bLeftButtonOnInterface = false;
};
