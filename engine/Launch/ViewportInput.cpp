#include "Launch/ViewportInput.h"

#include "Engine/Controller.h"
#include "Engine/Engine.h"
#include "Engine/PlayerInput.h"
#include "Engine/World.h"
#include "UMG/GameViewport.h"

FViewportInput& FViewportInput::Get() {
  static FViewportInput Input;
  return Input;
}

APlayerController* FViewportInput::Player() const {
  UWorld* World = FEngine::Get().GetWorld();
  return World ? World->GetFirstPlayerController() : nullptr;
}

void FViewportInput::MovePointerTo(FVector2D LayoutPoint) {
  FGameViewport::Get().SetPointerPosition(LayoutPoint);
  UpdateScenePointer();
}

std::optional<FVector2D> FViewportInput::ScenePoint() const {
  const FGameViewport& Viewport = FGameViewport::Get();
  if (!Viewport.HasPointer()) return std::nullopt;
  const FVector2D Point = Viewport.GetPointerPosition();
  const FViewportHit Hit = Viewport.HitTest(Point);
  if (Hit.bOverUI || Hit.Button) return std::nullopt;
  return Point;
}

void FViewportInput::UpdateScenePointer() {
  APlayerController* PC = Player();
  if (UWorld* World = PC ? PC->GetWorld() : nullptr) {
    World->GetScenePointer().Update(PC, ScenePoint(), FGameViewport::Get().GetLayoutSize());
  }
}

FVector2D FViewportInput::GetPointer() const {
  return FGameViewport::Get().GetPointerPosition();
}

void FViewportInput::PressKey(const FKey& Key) {
  APlayerController* PC = Player();
  if (Key == EKeys::LeftMouseButton) {
    bLeftButtonOnInterface = FGameViewport::Get().PointerDown();
    if (!bLeftButtonOnInterface && PC) {
      PC->bMouseCaptured = true;
      if (const std::optional<FVector2D> Point = ScenePoint()) {
        PC->GetWorld()->GetScenePointer().Click(PC, *Point, FGameViewport::Get().GetLayoutSize(),
                                                Key);
      }
    }
  }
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
  FGameViewport& Viewport = FGameViewport::Get();
  Viewport.SetPointerPosition(Viewport.GetPointerPosition() + FVector2D{DeltaX, DeltaY});
  UpdateScenePointer();
}

void FViewportInput::TurnWheel(float Delta) {
  if (APlayerController* PC = Player())
    PC->GetPlayerInput()->AddAxisDelta(EKeys::MouseWheelAxis, Delta);
}

void FViewportInput::ReleaseAll() {
  bLeftButtonOnInterface = false;
  if (APlayerController* PC = Player()) {
    PC->GetPlayerInput()->ReleaseAllKeys();
    PC->bMouseCaptured = false;
  }
}
