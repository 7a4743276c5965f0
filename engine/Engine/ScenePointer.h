#pragma once
// The scene's share of the pointer: which primitive is under it, cursor over and out as that
// changes (also while the view turns under a still pointer), and clicks. The player controller's
// mouse-over and click flags gate the events. The input routing decides whether the interface
// takes the pointer; then nothing in the scene is under it.

#include <optional>

#include "Core/Math.h"
#include "CoreUObject/Object.h"
#include "InputCore/Keys.h"

class APlayerController;
class UPrimitiveComponent;

class FScenePointer {
 public:
  // Picks at the pointer (nothing when the pointer is absent or on the interface) and fires
  // OnEndCursorOver on the primitive left, then OnBeginCursorOver on the new one.
  void Update(APlayerController* Player, std::optional<FVector2D> Pointer, FVector2D ViewportSize);
  // A click at the pointer over the scene: OnClicked on the primitive picked there.
  void Click(APlayerController* Player, FVector2D Pointer, FVector2D ViewportSize,
             const FKey& Button);
  UPrimitiveComponent* GetHovered() const;
  // Forgets the hovered primitive without events (a level was left).
  void Reset() { Hovered = nullptr; }

 private:
  UPrimitiveComponent* Pick(APlayerController* Player, FVector2D Pointer,
                            FVector2D ViewportSize) const;
  TWeakObjectPtr<UPrimitiveComponent> Hovered;
};
