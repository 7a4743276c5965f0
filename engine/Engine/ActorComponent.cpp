#include "Engine/ActorComponent.h"

#include <algorithm>

#include "CoreUObject/Property.h"
#include "Engine/Actor.h"
#include "Engine/Controller.h"
#include "Engine/Pawn.h"

IMPLEMENT_ENGINE_CLASS_WITH_NATIVES(UActorComponent, "/Script/Engine", "ActorComponent", CLASS_None,
                                    "Engine", &UActorComponent::RegisterNatives)
IMPLEMENT_ENGINE_CLASS(USceneComponent, "/Script/Engine", "SceneComponent", CLASS_None, "Engine")
IMPLEMENT_ENGINE_CLASS(UPrimitiveComponent, "/Script/Engine", "PrimitiveComponent", CLASS_None,
                       "Engine")
IMPLEMENT_ENGINE_CLASS(UShapeComponent, "/Script/Engine", "ShapeComponent", CLASS_None, "Engine")
IMPLEMENT_ENGINE_CLASS(UCapsuleComponent, "/Script/Engine", "CapsuleComponent", CLASS_None,
                       "Engine")
IMPLEMENT_ENGINE_CLASS(UCameraComponent, "/Script/Engine", "CameraComponent", CLASS_None, "Engine")
IMPLEMENT_ENGINE_CLASS(USkeletalMeshComponent, "/Script/Engine", "SkeletalMeshComponent",
                       CLASS_None, "Engine")

void UActorComponent::RegisterNatives(UClass* Class) {
  Class->AddProperty(new FBoolProperty(FName("bCanEverAffectNavigation"), CPF_Edit,
                                       STRUCT_OFFSET(UActorComponent, NavigationFlags), 0x01));
}

void UActorComponent::PostInitProperties() {
  if (auto* Owner = Cast<AActor>(GetOuter())) Owner->AddOwnedComponent(this);
}

AActor* UActorComponent::GetOwner() const {
  return Cast<AActor>(GetOuter());
}

UWorld* UActorComponent::GetWorld() const {
  AActor* Owner = GetOwner();
  return Owner ? Owner->GetWorld() : nullptr;
}

bool UActorComponent::ComponentHasTag(FName Tag) const {
  return !Tag.IsNone() &&
         std::find(ComponentTags.begin(), ComponentTags.end(), Tag) != ComponentTags.end();
}

FRotator USceneComponent::GetComponentRotation() const {
  if (!AttachParent || bAbsoluteRotation) return RelativeRotation;
  const FRotator Parent = AttachParent->GetComponentRotation();
  return {Parent.Pitch + RelativeRotation.Pitch, Parent.Yaw + RelativeRotation.Yaw,
          Parent.Roll + RelativeRotation.Roll};
}

FVector USceneComponent::GetComponentLocation() const {
  if (!AttachParent) return RelativeLocation;
  const FVector& S = AttachParent->RelativeScale3D;
  const FVector Scaled{RelativeLocation.X * S.X, RelativeLocation.Y * S.Y,
                       RelativeLocation.Z * S.Z};
  return AttachParent->GetComponentLocation() +
         AttachParent->GetComponentRotation().RotateVector(Scaled);
}

void USceneComponent::SetWorldLocation(const FVector& Location) {
  if (!AttachParent) {
    RelativeLocation = Location;
    return;
  }
  // Only translation is inverted: attached components here are not rotated off their parent.
  RelativeLocation = RelativeLocation + (Location - GetComponentLocation());
}

void USceneComponent::SetVisibility(bool bNewVisibility, bool bPropagateToChildren) {
  bVisible = bNewVisibility;
  if (!bPropagateToChildren) return;
  for (USceneComponent* Child : AttachChildren) Child->SetVisibility(bNewVisibility, true);
}

void USceneComponent::DetachFromParent() {
  if (!AttachParent) return;
  std::erase(AttachParent->AttachChildren, this);
  AttachParent = nullptr;
}

void AttachComponentToParent(USceneComponent* Child, USceneComponent* Parent,
                             EAttachmentRule LocationRule, EAttachmentRule RotationRule,
                             EAttachmentRule ScaleRule, bool, FName SocketName) {
  if (!Child || Child == Parent) return;
  const FVector WorldLocation = Child->GetComponentLocation();
  const FRotator WorldRotation = Child->GetComponentRotation();
  Child->DetachFromParent();
  Child->AttachParent = Parent;
  Child->AttachSocketName = SocketName;
  if (!Parent) return;
  Parent->AttachChildren.push_back(Child);
  if (LocationRule == EAttachmentRule::SnapToTarget) Child->RelativeLocation = {};
  if (RotationRule == EAttachmentRule::SnapToTarget) Child->RelativeRotation = {};
  if (ScaleRule == EAttachmentRule::SnapToTarget) Child->RelativeScale3D = {1, 1, 1};
  if (LocationRule == EAttachmentRule::KeepWorld) Child->SetWorldLocation(WorldLocation);
  if (RotationRule == EAttachmentRule::KeepWorld) {
    const FRotator ParentRotation = Parent->GetComponentRotation();
    Child->RelativeRotation = {WorldRotation.Pitch - ParentRotation.Pitch,
                               WorldRotation.Yaw - ParentRotation.Yaw,
                               WorldRotation.Roll - ParentRotation.Roll};
  }
}

FRotator UCameraComponent::GetViewRotation() const {
  if (bUsePawnControlRotation) {
    if (auto* Pawn = Cast<APawn>(GetOwner()); Pawn && Pawn->GetController()) {
      return Pawn->GetControlRotation();
    }
  }
  return GetComponentRotation();
}
