#pragma once
// The scene under the pointer: the player's view, the ray from the camera through a point of the
// viewport, the point of the viewport where a place of the world appears, and the nearest
// primitive with query collision along a ray. Each primitive is tested as its mesh's bounding
// box from the catalogue, placed by the component's world transform; visibility plays no part.

#include <optional>

#include "Core/Math.h"
#include "Engine/HitResult.h"

class APlayerController;
class UPrimitiveComponent;
class UWorld;

// What the player sees: the camera's place and axes, its horizontal field of view and the
// viewport's size (layout units).
struct FSceneView {
  FVector Origin;
  FVector Forward{1, 0, 0}, Right{0, 1, 0}, Up{0, 0, 1};
  float FieldOfView = 90;
  FVector2D ViewportSize{1920, 1080};
};

// The view of the player's camera (the pawn's camera component, else the pawn or the controller
// with the control rotation); null without a player.
std::optional<FSceneView> GetPlayerView(const APlayerController* Player, FVector2D ViewportSize);

// The unit direction of the ray from the camera through a viewport point.
FVector DeprojectScreenToWorld(const FSceneView& View, FVector2D ScreenPoint);

enum class EProjection : uint8 { OnScreen, BehindCamera, OffScreen };
struct FProjectedPoint {
  EProjection Where = EProjection::BehindCamera;
  FVector2D ScreenPoint;
};
FProjectedPoint ProjectWorldToScreen(const FSceneView& View, const FVector& WorldPoint);

// The nearest primitive of the world whose query collision is on and whose box the ray enters at
// or after its origin; an empty result when there is none.
FHitResult PickPrimitive(const UWorld& World, const FVector& RayOrigin,
                         const FVector& RayDirection);

// The world box of a primitive's mesh bounds: its centre, for pointing at it.
std::optional<FVector> GetPrimitiveBoundsCenter(const UPrimitiveComponent& Primitive);
