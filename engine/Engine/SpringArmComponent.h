#pragma once
// The spring arm: holds its children at the end of an arm of TargetArmLength, reaching back along
// the arm's own forward axis, so a camera attached to it looks along the arm at its origin.

#include "Engine/ActorComponent.h"

class USpringArmComponent : public USceneComponent {
  DECLARE_ENGINE_CLASS(USpringArmComponent, USceneComponent)
 public:
  FComponentTransform GetChildAttachTransform() const override;
  // Where the attached children sit: the arm's origin moved back by TargetArmLength.
  FVector GetArmEndLocation() const { return GetChildAttachTransform().Location; }

  float TargetArmLength = 300;
  // Stored only: there is no geometry here for the arm to shorten against.
  bool bDoCollisionTest = true;
};
