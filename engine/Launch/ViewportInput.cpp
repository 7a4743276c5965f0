/*
 * Turns pointer, button, key and wheel events into calls on the viewport, the world's scene
 * pointer and the first player's input. Pointer moves and the frame tick both end in RoutePointer,
 * which gives the scene a point or nothing. A left press is offered to the interface first; if it
 * is not taken, the scene gets a click and bMouseCaptured turns later movement into axis input
 * until release.
 */
#include "Launch/ViewportInput.h"

#include "Engine/Controller.h"
#include "Engine/Engine.h"
#include "Engine/PlayerInput.h"
#include "Engine/World.h"
#include "UMG/GameViewport.h"

// Looked up afresh for each event rather than stored; null while there is no world, so callers
// check it.
APlayerController* FViewportInput::Player() const {
  UWorld* World = FEngine::Get().GetWorld();
  return World ? World->GetFirstPlayerController() : nullptr;
}

void FViewportInput::MovePointerTo(FVector2D LayoutPoint) {
  RoutePointer(FGameViewport::Get().SetPointerPosition(LayoutPoint));
}

FVector2D FViewportInput::GetPointer() const {
  return FGameViewport::Get().GetPointerPosition();
}

bool FViewportInput::IsPointerOverInterface() const {
  const FGameViewport& Viewport = FGameViewport::Get();
  return Viewport.HasPointer() && Viewport.HitTest(Viewport.GetPointerPosition()).TookPointer();
}

void FViewportInput::Tick() {
  RoutePointer(FGameViewport::Get().RefreshHover());
}

void FViewportInput::RoutePointer(bool bTakenByInterface) {
  const FGameViewport& Viewport = FGameViewport::Get();
  const FVector2D Point = Viewport.GetPointerPosition();
  const FVector2D Size = Viewport.GetLayoutSize();
  // The far edges are excluded: on a layout 1920 wide, X = 1919.5 is on the window and X = 1920 is
  // off.
  const bool bOnWindow =
      Viewport.HasPointer() && Point.X >= 0 && Point.Y >= 0 && Point.X < Size.X && Point.Y < Size.Y;
  // Nullopt is passed on rather than skipped, so that the scene pointer learns when it has lost
  // the pointer.
  PointerOverScene(bOnWindow && !bTakenByInterface ? std::optional(Point) : std::nullopt);
}

void FViewportInput::PointerOverScene(std::optional<FVector2D> LayoutPoint) {
  APlayerController* PC = Player();
  if (UWorld* World = PC ? PC->GetWorld() : nullptr) {
    World->GetScenePointer().Update(PC, LayoutPoint, FGameViewport::Get().GetLayoutSize());
  }
}

void FViewportInput::PressOnScene(FVector2D LayoutPoint) {
  APlayerController* PC = Player();
  if (UWorld* World = PC ? PC->GetWorld() : nullptr) {
    World->GetScenePointer().Click(PC, LayoutPoint, FGameViewport::Get().GetLayoutSize(),
                                   EKeys::LeftMouseButton);
  }
}

void FViewportInput::PressKey(const FKey& Key) {
  APlayerController* PC = Player();
  if (Key == EKeys::LeftMouseButton) {
    // This must run before the key state is touched, since its result decides who gets the press.
    bLeftButtonOnInterface = FGameViewport::Get().PointerDown();
    if (!bLeftButtonOnInterface) {
      PressOnScene(GetPointer());
      if (PC) PC->bMouseCaptured = true;
    }
  }
  // Only a left press that the interface took is withheld; other keys and buttons reach the player
  // even over a widget.
  if (PC && !(Key == EKeys::LeftMouseButton && bLeftButtonOnInterface)) {
    PC->GetPlayerInput()->SetKeyDown(Key, true);
  }
}

void FViewportInput::ReleaseKey(const FKey& Key) {
  APlayerController* PC = Player();
  if (Key == EKeys::LeftMouseButton) {
    FGameViewport::Get().PointerUp();
    bLeftButtonOnInterface = false;
    if (PC) PC->bMouseCaptured = false;
  }
  if (PC) PC->GetPlayerInput()->SetKeyDown(Key, false);
}

void FViewportInput::MoveMouse(float DeltaX, float DeltaY) {
  APlayerController* PC = Player();
  if (PC && PC->bMouseCaptured) {
    // Screen Y grows downwards; the mouse's Y axis is positive upwards.
    PC->GetPlayerInput()->AddAxisDelta(EKeys::MouseX, DeltaX);
    PC->GetPlayerInput()->AddAxisDelta(EKeys::MouseY, -DeltaY);
    return;
  }
  // While not captured, movement is relative to the current pointer: (100, 50) moved by (3, -5)
  // becomes (103, 45).
  MovePointerTo(GetPointer() + FVector2D{DeltaX, DeltaY});
}

void FViewportInput::TurnWheel(float Delta) {
  if (APlayerController* PC = Player())
    PC->GetPlayerInput()->AddAxisDelta(EKeys::MouseWheelAxis, Delta);
}

void FViewportInput::ReleaseAll() {
  // Reset outside the controller check, so it is cleared even when there is no player.
  bLeftButtonOnInterface = false;
  if (APlayerController* PC = Player()) {
    PC->GetPlayerInput()->ReleaseAllKeys();
    PC->bMouseCaptured = false;
  }
}
