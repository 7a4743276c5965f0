/*
 * Builds a player's camera view, converts between viewport points and world space, and finds the
 * nearest mesh box along a ray. GetPlayerView fills the FSceneView that both conversions read, and
 * they share HalfExtents so that they agree on the image plane. PickPrimitive walks the world's
 * actors and tests their components with IntersectBox, taking world placements from
 * FActorTransforms. Picking and the bounds centre both rely on BoundedMesh, so a primitive without
 * a bounded static mesh takes part in neither.
 */
#include "Engine/ScenePick.h"

#include <cmath>
#include <limits>

#include "Engine/Assets.h"
#include "Engine/Controller.h"
#include "Engine/Pawn.h"
#include "Engine/StaticMeshComponent.h"
#include "Engine/World.h"

UScriptStruct* FHitResult::StaticStruct() {
  // Created on the first call; later calls return the same pointer.
  static UScriptStruct* const Struct =
      FindOrCreateScriptStruct("/Script/Engine", "HitResult", sizeof(FHitResult),
                               alignof(FHitResult), MakeStructOps<FHitResult>());
  return Struct;
}

namespace {
float Dot(const FVector& A, const FVector& B) {
  return A.X * B.X + A.Y * B.Y + A.Z * B.Z;
}

float Component(const FVector& V, int Axis) {
  return Axis == 0 ? V.X : Axis == 1 ? V.Y : V.Z;
}

const UStaticMesh* BoundedMesh(const UPrimitiveComponent& Primitive) {
  const auto* MeshComponent = Cast<UStaticMeshComponent>(&Primitive);
  const UStaticMesh* Mesh = MeshComponent ? MeshComponent->GetStaticMesh() : nullptr;
  return Mesh && Mesh->bHasBounds ? Mesh : nullptr;
}

// Entry distance of the ray into the component's box (slab test in the box's own space, where
// the ray's parameter stays the world distance); nothing when it misses or the box lies behind.
std::optional<float> IntersectBox(const FComponentTransform& Transform, const UStaticMesh& Mesh,
                                  const FVector& Origin, const FVector& Direction) {
  const FVector Axes[3] = {Transform.AxisX, Transform.AxisY, Transform.AxisZ};
  const FVector Offset = Origin - Transform.Location;
  // Starting at 0 makes an origin inside the box count as a hit at distance 0, and rejects a box
  // behind the ray, whose Exit is negative.
  float Enter = 0;
  float Exit = std::numeric_limits<float>::max();
  for (int Axis = 0; Axis < 3; ++Axis) {
    const float Scale = Component(Transform.Scale, Axis);
    // A zero scale would divide by zero below, so a component flattened on one axis cannot be hit.
    if (Scale == 0) return std::nullopt;
    // Origin and direction are divided by the same scale, so the distance survives. For bounds -50
    // to 50 at scale 2, an origin at -300 and direction 1 become -150 and 0.5; T0 is 100 / 0.5 =
    // 200, the world distance to the face at -100.
    const float LocalOrigin = Dot(Offset, Axes[Axis]) / Scale;
    const float LocalDirection = Dot(Direction, Axes[Axis]) / Scale;
    float Low = Component(Mesh.BoundsMin, Axis);
    float High = Component(Mesh.BoundsMax, Axis);
    if (Scale < 0) std::swap(Low, High);
    // The ray runs parallel to these two faces and never crosses them: it misses if it starts
    // outside them, otherwise this axis sets no limit.
    if (std::fabs(LocalDirection) < 1e-12f) {
      if (LocalOrigin < std::min(Low, High) || LocalOrigin > std::max(Low, High)) {
        return std::nullopt;
      }
      continue;
    }
    float T0 = (Low - LocalOrigin) / LocalDirection;
    float T1 = (High - LocalOrigin) / LocalDirection;
    // A ray running against the axis meets the high face first; sorting keeps T0 the entry.
    if (T0 > T1) std::swap(T0, T1);
    // The ray is inside the box only where all three spans overlap. Spans 10 to 30 and 40 to 60
    // give Enter 40 and Exit 30, a miss.
    Enter = std::max(Enter, T0);
    Exit = std::min(Exit, T1);
    if (Enter > Exit) return std::nullopt;
  }
  return Enter;
}
}  // namespace

std::optional<FSceneView> GetPlayerView(const APlayerController* Player, FVector2D ViewportSize) {
  if (!IsValid(Player)) return std::nullopt;
  FSceneView View;
  View.ViewportSize = ViewportSize;
  // Control rotation is the default; a camera component replaces it with its own view rotation and
  // also sets the field of view, which otherwise stays at 90.
  FRotator Rotation = Player->GetControlRotation();
  const APawn* Pawn = Player->GetPawn();
  const UCameraComponent* Camera =
      IsValid(Pawn)
          ? Cast<UCameraComponent>(Pawn->FindComponentByClass(UCameraComponent::StaticClass()))
          : nullptr;
  if (Camera) {
    View.Origin = Camera->GetComponentLocation();
    Rotation = Camera->GetViewRotation();
    View.FieldOfView = Camera->FieldOfView;
  } else if (IsValid(Pawn)) {
    View.Origin = Pawn->GetActorLocation();
  } else {
    View.Origin = Player->GetActorLocation();
  }
  View.Forward = Rotation.RotateVector({1, 0, 0});
  View.Right = Rotation.RotateVector({0, 1, 0});
  View.Up = Rotation.RotateVector({0, 0, 1});
  return View;
}

namespace {
// Half extents of the image plane at distance 1.
FVector2D HalfExtents(const FSceneView& View) {
  // The clamp keeps the half angle well below 90 degrees, where the tangent has no bound, and
  // above 0, since projection divides by the half width. A field of view of 90 gives a half width
  // of 1.
  const float Fov = std::clamp(View.FieldOfView, 1.0f, 170.0f);
  const float HalfWidth = std::tan(Fov * 0.5f * DegreesToRadians);
  const float Aspect =
      View.ViewportSize.X > 0 ? View.ViewportSize.Y / View.ViewportSize.X : 9.0f / 16.0f;
  return {HalfWidth, HalfWidth * Aspect};
}
}  // namespace

FVector DeprojectScreenToWorld(const FSceneView& View, FVector2D ScreenPoint) {
  const FVector2D Half = HalfExtents(View);
  // Maps the viewport to -1 to 1, with Y flipped because screen Y grows downwards. In 1920 by
  // 1080, the point (1440, 270) becomes (0.5, 0.5).
  const float NormalX = View.ViewportSize.X > 0 ? 2 * ScreenPoint.X / View.ViewportSize.X - 1 : 0;
  const float NormalY = View.ViewportSize.Y > 0 ? 1 - 2 * ScreenPoint.Y / View.ViewportSize.Y : 0;
  return (View.Forward + View.Right * (NormalX * Half.X) + View.Up * (NormalY * Half.Y))
      .GetSafeNormal();
}

FProjectedPoint ProjectWorldToScreen(const FSceneView& View, const FVector& WorldPoint) {
  const FVector Offset = WorldPoint - View.Origin;
  const float Depth = Dot(Offset, View.Forward);
  FProjectedPoint Result;
  // Returns the default BehindCamera result, and keeps the divisions by Depth away from zero.
  if (Depth <= 1e-3f) return Result;
  const FVector2D Half = HalfExtents(View);
  // Dividing by depth gives the perspective: with a half width of 1, a point 50 to the right at
  // depth 100 gives 0.5, which is X 1440 in a 1920 viewport.
  const float NormalX = Dot(Offset, View.Right) / Depth / Half.X;
  const float NormalY = Dot(Offset, View.Up) / Depth / Half.Y;
  Result.ScreenPoint = {(NormalX + 1) * 0.5f * View.ViewportSize.X,
                        (1 - NormalY) * 0.5f * View.ViewportSize.Y};
  // Points exactly on the edge count as on screen. An off-screen point keeps its coordinates,
  // which then lie outside the viewport.
  Result.Where = std::fabs(NormalX) <= 1 && std::fabs(NormalY) <= 1 ? EProjection::OnScreen
                                                                    : EProjection::OffScreen;
  return Result;
}

namespace {
// World transforms of one actor's components: where each parent holds its children is computed
// once, not once per child. The parents' buffer is kept from pick to pick.
class FActorTransforms {
 public:
  // The buffer outlives this object, so it is emptied at both ends to keep stale component
  // pointers from matching. Objects on one thread share it, so only one may be in use there at a
  // time.
  FActorTransforms() { Parents.clear(); }
  ~FActorTransforms() { Parents.clear(); }
  FActorTransforms(const FActorTransforms&) = delete;
  FActorTransforms& operator=(const FActorTransforms&) = delete;
  void Reset() { Parents.clear(); }
  FComponentTransform Get(const USceneComponent& Component) {
    const USceneComponent* Parent = Component.GetAttachParent();
    // Without a parent, the relative transform already is the world transform.
    if (!Parent) return Component.GetRelativeTransform();
    for (const auto& [Seen, Transform] : Parents) {
      if (Seen == Parent) return Component.ComposeWithParent(Transform);
    }
    Parents.emplace_back(Parent, Parent->GetChildAttachTransform());
    return Component.ComposeWithParent(Parents.back().second);
  }

 private:
  using FParents = TArray<std::pair<const USceneComponent*, FComponentTransform>>;
  static FParents& Buffer() {
    // One buffer per thread; clearing it keeps its memory for the next pick.
    thread_local FParents Kept;
    return Kept;
  }
  FParents& Parents = Buffer();
};
}  // namespace

FHitResult PickPrimitive(const UWorld& World, const FVector& RayOrigin,
                         const FVector& RayDirection) {
  FHitResult Best;
  float BestDistance = std::numeric_limits<float>::max();
  FActorTransforms Transforms;
  for (AActor* Actor : World.GetActors()) {
    if (!IsValid(Actor) || !Actor->bActorEnableCollision) continue;
    // Parents are remembered for one actor at a time, which keeps the linear search in Get short.
    Transforms.Reset();
    for (UActorComponent* Owned : Actor->GetComponents()) {
      auto* Primitive = Cast<UPrimitiveComponent>(Owned);
      if (!IsValid(Primitive) || !Primitive->IsQueryCollisionEnabled()) continue;
      const UStaticMesh* Mesh = BoundedMesh(*Primitive);
      if (!Mesh) continue;
      const auto Distance =
          IntersectBox(Transforms.Get(*Primitive), *Mesh, RayOrigin, RayDirection);
      // A tie keeps the primitive found first.
      if (!Distance || *Distance >= BestDistance) continue;
      BestDistance = *Distance;
      Best.bBlockingHit = true;
      Best.Distance = *Distance;
      // RayDirection must have unit length for Distance to be a world distance.
      Best.Location = RayOrigin + RayDirection * *Distance;
      Best.Actor = Actor;
      Best.Component = Primitive;
    }
  }
  return Best;
}

std::optional<FVector> GetPrimitiveBoundsCenter(const UPrimitiveComponent& Primitive) {
  const UStaticMesh* Mesh = BoundedMesh(Primitive);
  if (!Mesh) return std::nullopt;
  // The midpoint is taken in mesh space and then transformed: bounds from -10 to 30 on an axis
  // give 10 before placement.
  return Primitive.GetComponentTransform().TransformPosition((Mesh->BoundsMin + Mesh->BoundsMax) *
                                                             0.5f);
}
