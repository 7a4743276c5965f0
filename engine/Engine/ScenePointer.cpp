/*
 * Tracks the primitive under the pointer and sends it cursor and click events. Update and Click
 * both use Pick, which turns the pointer into a ray through the player's view and returns the
 * nearest hit. Update compares that with the weakly held Hovered and dispatches only on a
 * difference, so a change is noticed at its next call.
 */
#include "Engine/ScenePointer.h"

#include "Engine/Controller.h"
#include "Engine/ScenePick.h"
#include "Engine/World.h"

UPrimitiveComponent* FScenePointer::GetHovered() const {
  UPrimitiveComponent* Component = Hovered.Get();
  return IsValid(Component) ? Component : nullptr;
}

UPrimitiveComponent* FScenePointer::Pick(APlayerController* Player, FVector2D Pointer,
                                         FVector2D ViewportSize) const {
  UWorld* World = IsValid(Player) ? Player->GetWorld() : nullptr;
  const std::optional<FSceneView> View = GetPlayerView(Player, ViewportSize);
  if (!World || !View) return nullptr;
  const FHitResult Hit =
      PickPrimitive(*World, View->Origin, DeprojectScreenToWorld(*View, Pointer));
  return Hit.Component.Get();
}

void FScenePointer::Update(APlayerController* Player, std::optional<FVector2D> Pointer,
                           FVector2D ViewportSize) {
  // Stays null when the events are off or the pointer is absent, so the primitive hovered before
  // still gets its end event.
  UPrimitiveComponent* NewHovered = nullptr;
  if (IsValid(Player) && Player->bEnableMouseOverEvents && Pointer) {
    NewHovered = Pick(Player, *Pointer, ViewportSize);
  }
  UPrimitiveComponent* OldHovered = GetHovered();
  if (OldHovered == NewHovered) return;
  // Stored first: a handler may change the scene under the pointer.
  Hovered = NewHovered;
  if (OldHovered) OldHovered->DispatchOnEndCursorOver();
  // Checked again because the end handler just called may have destroyed the new primitive.
  if (IsValid(NewHovered)) NewHovered->DispatchOnBeginCursorOver();
}

void FScenePointer::Click(APlayerController* Player, FVector2D Pointer, FVector2D ViewportSize,
                          const FKey& Button) {
  if (!IsValid(Player) || !Player->bEnableClickEvents) return;
  // Picks afresh instead of using Hovered, so clicks work with mouse-over events off.
  if (UPrimitiveComponent* Clicked = Pick(Player, Pointer, ViewportSize)) {
    Clicked->DispatchOnClicked(Button);
  }
}
