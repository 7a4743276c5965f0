/*
 * Sets attached children back along the arm: length 300 and AxisX (1,0,0) turn (0,0,0) into
 * (-300,0,0).
 */
#include "Engine/SpringArmComponent.h"

IMPLEMENT_ENGINE_CLASS(USpringArmComponent, "/Script/Engine", "SpringArmComponent", CLASS_None,
                       "Engine")

FComponentTransform USpringArmComponent::GetChildAttachTransform() const {
  FComponentTransform End = GetComponentTransform();
  End.Location = End.Location - End.AxisX * TargetArmLength;
  return End;
}
