/*
 * Turns a pawn's gathered movement input into a velocity and shifts a scene component by it on
 * each tick. Both tick methods consume the input, let StepVelocity update the stored Velocity,
 * then move the component that MovedComponent returns. Walking drops the vertical input, while
 * floating movement passes input and velocity through the optional plane constraint. Velocity
 * carries over between ticks, which is what makes speed build up and brake gradually.
 */
#include "Engine/MovementComponent.h"

#include <algorithm>

#include "CoreUObject/GarbageCollection.h"
#include "CoreUObject/Property.h"
#include "Engine/Pawn.h"

IMPLEMENT_ENGINE_CLASS(UMovementComponent, "/Script/Engine", "MovementComponent", CLASS_None,
                       "Engine")
IMPLEMENT_ENGINE_CLASS_WITH_NATIVES(UNavMovementComponent, "/Script/Engine", "NavMovementComponent",
                                    CLASS_None, "Engine", &UNavMovementComponent::RegisterNatives)
IMPLEMENT_ENGINE_CLASS(UPawnMovementComponent, "/Script/Engine", "PawnMovementComponent",
                       CLASS_None, "Engine")
IMPLEMENT_ENGINE_CLASS(UCharacterMovementComponent, "/Script/Engine", "CharacterMovementComponent",
                       CLASS_None, "Engine")
IMPLEMENT_ENGINE_CLASS(UFloatingPawnMovement, "/Script/Engine", "FloatingPawnMovement", CLASS_None,
                       "Engine")

void UNavMovementComponent::RegisterNatives(UClass* Class) {
  // The property covers a single bit: mask 0x01 must stay the bit that UseAccelerationForPaths
  // tests.
  Class->AddProperty(new FBoolProperty(FName("bUseAccelerationForPaths"), CPF_Edit,
                                       STRUCT_OFFSET(UNavMovementComponent, NavMovementFlags),
                                       0x01));
}

void UMovementComponent::SetPlaneConstraintNormal(const FVector& PlaneNormal) {
  PlaneConstraintNormal = PlaneNormal.GetSafeNormal();
}

FVector UMovementComponent::ConstrainDirectionToPlane(const FVector& Direction) const {
  if (!bConstrainToPlane) return Direction;
  const FVector& N = PlaneConstraintNormal;
  const float Along = Direction.X * N.X + Direction.Y * N.Y + Direction.Z * N.Z;
  // Removes the part along the normal: with N (0, 0, 1), direction (3, 4, 5) gives Along 5 and
  // becomes (3, 4, 0). This needs a unit N, which is why the setter normalises.
  return Direction - N * Along;
}

APawn* UPawnMovementComponent::GetPawnOwner() const {
  return Cast<APawn>(GetOuter());
}

namespace {
// Accelerates towards the input (clamped to length 1) up to MaxSpeed; brakes without input.
FVector StepVelocity(FVector Velocity, FVector Input, float MaxSpeed, float Acceleration,
                     float Braking, float DeltaTime) {
  // Only longer input is shortened, so a diagonal gains no speed and half input stays half.
  if (Input.SizeSquared() > 1.0f) Input = Input.GetSafeNormal();
  if (Input.SizeSquared() > 0.0f) {
    Velocity += Input * (Acceleration * DeltaTime);
    // Partial input lowers the top speed: length 0.5 with MaxSpeed 600 gives 300. A faster
    // velocity is cut to the limit at once, without braking.
    const float Limit = MaxSpeed * std::min(1.0f, Input.Size());
    if (Velocity.Size() > Limit) Velocity = Velocity.GetSafeNormal() * Limit;
  } else {
    const float Speed = Velocity.Size();
    // Stops at zero so that braking never reverses the motion: speed 100 with Braking 2048 and
    // DeltaTime 0.1 would lose 204.8, and ends at 0.
    const float NewSpeed = std::max(0.0f, Speed - Braking * DeltaTime);
    Velocity = Speed > 0 ? Velocity * (NewSpeed / Speed) : FVector();
  }
  return Velocity;
}

USceneComponent* MovedComponent(UMovementComponent& Movement, APawn* Pawn) {
  // The pawn's root is stored as the fallback, so a component set earlier wins. The result can
  // still be null, hence the callers' checks.
  if (!Movement.UpdatedComponent && Pawn) Movement.UpdatedComponent = Pawn->GetRootComponent();
  return Movement.UpdatedComponent;
}
}  // namespace

void UCharacterMovementComponent::TickComponent(float DeltaTime) {
  APawn* Pawn = GetPawnOwner();
  if (!Pawn) return;
  // Reading also empties the pawn's gathered input, so each input counts for one tick.
  FVector Input = Pawn->ConsumeMovementInputVector();
  Input.Z = 0;  // walking stays on the floor plane
  Velocity = StepVelocity(Velocity, Input, MaxWalkSpeed, MaxAcceleration,
                          BrakingDecelerationWalking, DeltaTime);
  if (USceneComponent* Moved = MovedComponent(*this, Pawn)) {
    Moved->SetWorldLocation(Moved->GetComponentLocation() + Velocity * DeltaTime);
  }
}

void UFloatingPawnMovement::TickComponent(float DeltaTime) {
  APawn* Pawn = GetPawnOwner();
  if (!Pawn) return;
  const FVector Input = ConstrainDirectionToPlane(Pawn->ConsumeMovementInputVector());
  // Constrained again because the old Velocity may still point out of the plane, for instance when
  // the constraint was just switched on.
  Velocity = ConstrainDirectionToPlane(
      StepVelocity(Velocity, Input, MaxSpeed, Acceleration, Deceleration, DeltaTime));
  if (USceneComponent* Moved = MovedComponent(*this, Pawn)) {
    Moved->SetWorldLocation(Moved->GetComponentLocation() + Velocity * DeltaTime);
  }
}

void UMovementComponent::ReportNativeReferences(FReferenceCollector& Collector) {
  Collector.AddReferencedObject(UpdatedComponent);
  Super::ReportNativeReferences(Collector);
}
