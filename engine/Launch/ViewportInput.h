#pragma once
// The window's input as the visitor gives it: the pointer, mouse buttons, keys, mouse movement
// and the wheel, routed to the interface first and to the game where the interface lets it.
//
// The pointer goes by the viewport's hit rule (GameViewport.h): where a hit-testable widget lies
// under it, the interface takes hover, press and release and the scene gets nothing; only where
// none does, the pointer belongs to the scene (PointerOverScene, PressOnScene below) and a left
// press captures the mouse for looking around.

#include <optional>

#include "Core/Math.h"
#include "InputCore/Keys.h"

class APlayerController;

class FViewportInput {
 public:
  // Engine state (Launch/EngineState.h).
  static FViewportInput& Get();

  // Moves the pointer (layout units); hover follows in the interface or in the scene.
  void MovePointerTo(FVector2D LayoutPoint);
  FVector2D GetPointer() const;
  // True when a hit-testable widget is under the pointer: the interface has it.
  bool IsPointerOverInterface() const;
  // A key or mouse button goes down or up. The left button clicks interface buttons; pressed
  // over the scene it captures the mouse for looking around until it is released.
  void PressKey(const FKey& Key);
  void ReleaseKey(const FKey& Key);
  // Relative mouse movement: turns the view while captured, moves the pointer otherwise.
  void MoveMouse(float DeltaX, float DeltaY);
  void TurnWheel(float Delta);
  // Lets go of every key and button (the window lost focus, or a level was left).
  void ReleaseAll();
  // Once per frame, before the world ticks: hover again where the pointer is, since widgets and
  // the scene may have moved, shown or hidden.
  void Tick();

 private:
  friend struct FEngineState;
  FViewportInput() = default;
  APlayerController* Player() const;
  // Routes the pointer's position after a move or a frame: the interface's hover, then the
  // scene's share where no widget took it.
  void RoutePointer(bool bTakenByInterface);
  // The scene's share of the pointer: its position where no widget took it and it is on the
  // window, nullopt otherwise. The scene pick's cursor over and out belong here.
  void PointerOverScene(std::optional<FVector2D> LayoutPoint);
  // A left press at a point where no widget took the pointer. The scene pick's click belongs
  // here.
  void PressOnScene(FVector2D LayoutPoint);

  bool bLeftButtonOnInterface = false;
};
