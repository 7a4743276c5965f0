#pragma once
// Movement components: turn a pawn's movement input into motion of its root component.

#include "Engine/ActorComponent.h"

class APawn;

class UMovementComponent : public UActorComponent {
  DECLARE_ENGINE_CLASS(UMovementComponent, UActorComponent)
 public:
  void ReportNativeReferences(FReferenceCollector& Collector) override;
  // The plane motion keeps to when constrained; the normal is stored at unit length.
  void SetPlaneConstraintNormal(const FVector& PlaneNormal);
  void SetPlaneConstraintEnabled(bool bEnabled) { bConstrainToPlane = bEnabled; }
  const FVector& GetPlaneConstraintNormal() const { return PlaneConstraintNormal; }
  bool IsPlaneConstraintEnabled() const { return bConstrainToPlane; }
  // The direction without its part along the plane's normal, when the constraint is on.
  FVector ConstrainDirectionToPlane(const FVector& Direction) const;

  USceneComponent* UpdatedComponent = nullptr;
  FVector Velocity;

 private:
  FVector PlaneConstraintNormal;
  bool bConstrainToPlane = false;
};

// What a navigation agent can do.
struct FNavAgentProperties {
  bool bCanCrouch = false;
  bool bCanJump = false;
  bool bCanWalk = false;
  bool bCanSwim = false;
  bool bCanFly = false;
};

class UNavMovementComponent : public UMovementComponent {
  DECLARE_ENGINE_CLASS(UNavMovementComponent, UMovementComponent)
 public:
  bool UseAccelerationForPaths() const { return NavMovementFlags & 0x01; }
  static void RegisterNatives(UClass* Class);

  FNavAgentProperties NavAgentProps;

 protected:
  // Bit 0: bUseAccelerationForPaths, written through reflection by name.
  uint8 NavMovementFlags = 0x00;
};

class UPawnMovementComponent : public UNavMovementComponent {
  DECLARE_ENGINE_CLASS(UPawnMovementComponent, UNavMovementComponent)
 public:
  APawn* GetPawnOwner() const;
};

// Walking on the floor plane: accelerates towards the input direction up to MaxWalkSpeed,
// brakes to a stop without input. No physics, no gravity, no collision.
class UCharacterMovementComponent : public UPawnMovementComponent {
  DECLARE_ENGINE_CLASS(UCharacterMovementComponent, UPawnMovementComponent)
 public:
  UCharacterMovementComponent() { bCanEverTick = true; }
  void TickComponent(float DeltaTime) override;

  float MaxWalkSpeed = 600;
  float MaxWalkSpeedCrouched = 300;
  float MaxAcceleration = 2048;
  float BrakingDecelerationWalking = 2048;
  bool bCanWalkOffLedgesWhenCrouching = false;
};

// Flying in any direction with acceleration and deceleration, as a free camera does; with the
// plane constraint on, the input and the velocity keep to the plane.
class UFloatingPawnMovement : public UPawnMovementComponent {
  DECLARE_ENGINE_CLASS(UFloatingPawnMovement, UPawnMovementComponent)
 public:
  UFloatingPawnMovement() { bCanEverTick = true; }
  void TickComponent(float DeltaTime) override;

  float MaxSpeed = 1200;
  float Acceleration = 4000;
  float Deceleration = 8000;
};
