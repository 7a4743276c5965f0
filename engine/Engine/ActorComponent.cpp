/*
 * Gives components their owner, world placement, collision state and pointer events. Scene
 * components form a tree through AttachParent and AttachChildren, which AttachComponentToParent
 * and DetachFromParent keep in step. No world value is cached here: the getters walk up the
 * parents and compose relative values, so a change to a parent shows at the next query. Changes of
 * visibility and collision mode go to the scene trace, and the pointer events reach bound handlers
 * through multicast delegates.
 */
#include "Engine/ActorComponent.h"

#include <algorithm>
#include <cmath>

#include "Core/Log.h"
#include "CoreUObject/GarbageCollection.h"
#include "CoreUObject/Property.h"
#include "Engine/Actor.h"
#include "Engine/Controller.h"
#include "Engine/HitResult.h"
#include "Engine/Pawn.h"
#include "Engine/SceneTrace.h"

IMPLEMENT_ENGINE_CLASS_WITH_NATIVES(UActorComponent, "/Script/Engine", "ActorComponent", CLASS_None,
                                    "Engine", &UActorComponent::RegisterNatives)
IMPLEMENT_ENGINE_CLASS(USceneComponent, "/Script/Engine", "SceneComponent", CLASS_None, "Engine")
IMPLEMENT_ENGINE_CLASS_WITH_NATIVES(UPrimitiveComponent, "/Script/Engine", "PrimitiveComponent",
                                    CLASS_None, "Engine", &UPrimitiveComponent::RegisterNatives)
IMPLEMENT_ENGINE_CLASS(UShapeComponent, "/Script/Engine", "ShapeComponent", CLASS_None, "Engine")
IMPLEMENT_ENGINE_CLASS(UCapsuleComponent, "/Script/Engine", "CapsuleComponent", CLASS_None,
                       "Engine")
IMPLEMENT_ENGINE_CLASS(UCameraComponent, "/Script/Engine", "CameraComponent", CLASS_None, "Engine")
IMPLEMENT_ENGINE_CLASS(USkeletalMeshComponent, "/Script/Engine", "SkeletalMeshComponent",
                       CLASS_None, "Engine")

void UActorComponent::RegisterNatives(UClass* Class) {
  // The mask 0x01 ties the bool to the bit that CanEverAffectNavigation tests, so mask and getter
  // must change together.
  Class->AddProperty(new FBoolProperty(FName("bCanEverAffectNavigation"), CPF_Edit,
                                       STRUCT_OFFSET(UActorComponent, NavigationFlags), 0x01));
}

// A component whose outer is not an actor joins no component list, and GetOwner returns null for
// it.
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

// A None tag never matches, even if ComponentTags holds a None entry.
bool UActorComponent::ComponentHasTag(FName Tag) const {
  return !Tag.IsNone() &&
         std::find(ComponentTags.begin(), ComponentTags.end(), Tag) != ComponentTags.end();
}

// With Location.X 10, Scale.X 2 and no rotation, a local X of 5 lands at 10 + 5 * 2 = 20.
// SetWorldLocation inverts this formula, so the two must change together.
FVector FComponentTransform::TransformPosition(const FVector& Local) const {
  return Location + AxisX * (Local.X * Scale.X) + AxisY * (Local.Y * Scale.Y) +
         AxisZ * (Local.Z * Scale.Z);
}

FRotator FComponentTransform::Rotator() const {
  constexpr float RadiansToDegrees = 1.0f / DegreesToRadians;
  // This length is never negative, so atan2 keeps the pitch between -90 and 90 degrees.
  const float Horizontal = std::sqrt(AxisX.X * AxisX.X + AxisX.Y * AxisX.Y);
  const float Pitch = std::atan2(AxisX.Z, Horizontal);
  // Looking straight up or down the forward axis gives no yaw; the right axis still does.
  if (Horizontal < 1e-6f) {
    // At the vertical, yaw and roll turn about the same line, so yaw takes up both and roll is
    // returned as 0: pitch 90, yaw 30, roll 10 comes back as pitch 90, yaw 20.
    const float Yaw = std::atan2(-AxisY.X, AxisY.Y);
    return {Pitch * RadiansToDegrees, Yaw * RadiansToDegrees, 0};
  }
  const float Yaw = std::atan2(AxisX.Y, AxisX.X);
  // In the matrix of GetRelativeTransform these are the sine and cosine of the roll, both
  // multiplied by the cosine of the pitch, a positive factor here that atan2 cancels.
  const float Roll = std::atan2(-AxisY.Z, AxisZ.Z);
  return {Pitch * RadiansToDegrees, Yaw * RadiansToDegrees, Roll * RadiansToDegrees};
}

namespace {
// Turns a direction only: the frame's location and scale stay out, so unit axes keep their length.
FVector RotateByAxes(const FComponentTransform& Frame, const FVector& V) {
  return Frame.AxisX * V.X + Frame.AxisY * V.Y + Frame.AxisZ * V.Z;
}

float Dot(const FVector& A, const FVector& B) {
  return A.X * B.X + A.Y * B.Y + A.Z * B.Z;
}
}  // namespace

FComponentTransform USceneComponent::GetRelativeTransform() const {
  FComponentTransform Local;
  Local.Location = RelativeLocation;
  if (RelativeRotation.Pitch != 0 || RelativeRotation.Yaw != 0 || RelativeRotation.Roll != 0) {
    // The rotation's axes with one sine and cosine per angle (the same matrix as RotateVector).
    const FRotator& R = RelativeRotation;
    const float SP = std::sin(R.Pitch * DegreesToRadians),
                CP = std::cos(R.Pitch * DegreesToRadians);
    const float SY = std::sin(R.Yaw * DegreesToRadians), CY = std::cos(R.Yaw * DegreesToRadians);
    const float SR = std::sin(R.Roll * DegreesToRadians), CR = std::cos(R.Roll * DegreesToRadians);
    // A yaw of 90 gives AxisX (0, 1, 0) and AxisY (-1, 0, 0), up to float rounding.
    Local.AxisX = {CP * CY, CP * SY, SP};
    Local.AxisY = {SR * SP * CY - CR * SY, SR * SP * SY + CR * CY, -SR * CP};
    Local.AxisZ = {-(CR * SP * CY + SR * SY), CY * SR - CR * SP * SY, CR * CP};
  }
  Local.Scale = RelativeScale3D;
  return Local;
}

FComponentTransform USceneComponent::GetComponentTransform() const {
  if (!AttachParent) return GetRelativeTransform();
  return ComposeWithParent(AttachParent->GetChildAttachTransform());
}

// The parent's scale stretches the offset and also multiplies the component's own scale per axis:
// 2 on the parent and 3 here give 6.
FComponentTransform USceneComponent::ComposeWithParent(const FComponentTransform& Parent) const {
  const FComponentTransform Local = GetRelativeTransform();
  FComponentTransform World;
  World.Location = Parent.TransformPosition(RelativeLocation);
  if (!bAbsoluteRotation) {
    World.AxisX = RotateByAxes(Parent, Local.AxisX);
    World.AxisY = RotateByAxes(Parent, Local.AxisY);
    World.AxisZ = RotateByAxes(Parent, Local.AxisZ);
  } else {
    // An absolute rotation ignores the parent's axes, while location and scale still follow the
    // parent.
    World.AxisX = Local.AxisX;
    World.AxisY = Local.AxisY;
    World.AxisZ = Local.AxisZ;
  }
  World.Scale = {Parent.Scale.X * RelativeScale3D.X, Parent.Scale.Y * RelativeScale3D.Y,
                 Parent.Scale.Z * RelativeScale3D.Z};
  return World;
}

FRotator USceneComponent::GetComponentRotation() const {
  // Unrotated chains keep their angles exactly as they were set.
  if (!AttachParent || bAbsoluteRotation) return RelativeRotation;
  const FRotator Parent = AttachParent->GetComponentRotation();
  if (Parent.Pitch == 0 && Parent.Roll == 0 && RelativeRotation.Pitch == 0 &&
      RelativeRotation.Roll == 0) {
    // With yaw alone on both sides the turns share the vertical axis and simply add. The sum is
    // not wrapped: 350 and 20 give 370.
    return {0, Parent.Yaw + RelativeRotation.Yaw, 0};
  }
  // Angles of tilted rotations cannot be added, so the axes are composed and read back, with yaw
  // and roll between -180 and 180.
  return GetComponentTransform().Rotator();
}

FVector USceneComponent::GetComponentLocation() const {
  return AttachParent ? GetComponentTransform().Location : RelativeLocation;
}

void USceneComponent::K2_SetRelativeRotation(const FRotator& NewRotation, bool,
                                             FHitResult& SweepHitResult, bool) {
  SweepHitResult = FHitResult();
  SetRelativeRotation(NewRotation);
}

void USceneComponent::SetWorldLocation(const FVector& Location) {
  if (!AttachParent) {
    RelativeLocation = Location;
    return;
  }
  // The target is projected onto the parent's axes and unscaled. For an unrotated parent at X 100
  // with scale 2, a target of 150 has offset 50 and stores 25, which reads back as 100 + 25 * 2 =
  // 150.
  const FComponentTransform Parent = AttachParent->GetChildAttachTransform();
  const FVector Offset = Location - Parent.Location;
  // Under a parent scale of 0 every relative value on that axis gives the same world position, so
  // 0 is stored and the division avoided.
  auto Unscale = [](float Value, float Scale) { return Scale != 0 ? Value / Scale : 0.0f; };
  RelativeLocation = {Unscale(Dot(Offset, Parent.AxisX), Parent.Scale.X),
                      Unscale(Dot(Offset, Parent.AxisY), Parent.Scale.Y),
                      Unscale(Dot(Offset, Parent.AxisZ), Parent.Scale.Z)};
}

void USceneComponent::SetVisibility(bool bNewVisibility, bool bPropagateToChildren) {
  if (bVisible != bNewVisibility) {
    bVisible = bNewVisibility;
    RecordSceneChange(EChangeKind::ComponentVisibility, this, bVisible ? "visible" : "hidden");
  }
  if (!bPropagateToChildren) return;
  // The loop walks a copy, so a change to AttachChildren during the recursion cannot invalidate
  // its iterators.
  const TArray<USceneComponent*> Children = AttachChildren;
  for (USceneComponent* Child : Children) {
    if (IsValid(Child)) Child->SetVisibility(bNewVisibility, true);
  }
}

void USceneComponent::DetachFromParent() {
  if (!AttachParent) return;
  // The parent's list is edited while AttachParent still leads to it. The relative values stay as
  // they are and count as world values from then on.
  std::erase(AttachParent->AttachChildren, this);
  AttachParent = nullptr;
}

void AttachComponentToParent(USceneComponent* Child, USceneComponent* Parent,
                             EAttachmentRule LocationRule, EAttachmentRule RotationRule,
                             EAttachmentRule ScaleRule, bool, FName SocketName) {
  if (!Child || Child == Parent) return;
  // The world pose has to be read before the detach; afterwards the getters would return the old
  // relative values as world ones.
  const FVector WorldLocation = Child->GetComponentLocation();
  const FRotator WorldRotation = Child->GetComponentRotation();
  Child->DetachFromParent();
  Child->AttachParent = Parent;
  Child->AttachSocketName = SocketName;
  // A null parent makes this a plain detach: no rule is applied and the relative values stay.
  if (!Parent) return;
  Parent->AttachChildren.push_back(Child);
  if (LocationRule == EAttachmentRule::SnapToTarget) Child->RelativeLocation = {};
  if (RotationRule == EAttachmentRule::SnapToTarget) Child->RelativeRotation = {};
  if (ScaleRule == EAttachmentRule::SnapToTarget) Child->RelativeScale3D = {1, 1, 1};
  // SetWorldLocation converts into the space of the current AttachParent, so the new link must
  // already be set.
  if (LocationRule == EAttachmentRule::KeepWorld) Child->SetWorldLocation(WorldLocation);
  if (RotationRule == EAttachmentRule::KeepWorld) {
    const FRotator ParentRotation = Parent->GetComponentRotation();
    // Angles are subtracted one by one: world yaw 90 under parent yaw 30 stores 60.
    Child->RelativeRotation = {WorldRotation.Pitch - ParentRotation.Pitch,
                               WorldRotation.Yaw - ParentRotation.Yaw,
                               WorldRotation.Roll - ParentRotation.Roll};
  }
}

FRotator UCameraComponent::GetViewRotation() const {
  // The control rotation counts only while the owner is a pawn with a controller; otherwise the
  // component's own rotation is used.
  if (bUsePawnControlRotation) {
    if (auto* Pawn = Cast<APawn>(GetOwner()); Pawn && Pawn->GetController()) {
      return Pawn->GetControlRotation();
    }
  }
  return GetComponentRotation();
}

void UPrimitiveComponent::RegisterNatives(UClass* Class) {
  Class->AddProperty(new FMulticastDelegateProperty(FName("OnClicked"), CPF_BlueprintVisible,
                                                    STRUCT_OFFSET(UPrimitiveComponent, OnClicked)));
  Class->AddProperty(
      new FMulticastDelegateProperty(FName("OnBeginCursorOver"), CPF_BlueprintVisible,
                                     STRUCT_OFFSET(UPrimitiveComponent, OnBeginCursorOver)));
  Class->AddProperty(
      new FMulticastDelegateProperty(FName("OnEndCursorOver"), CPF_BlueprintVisible,
                                     STRUCT_OFFSET(UPrimitiveComponent, OnEndCursorOver)));
}

namespace {
const char* CollisionName(ECollisionEnabled Enabled) {
  switch (Enabled) {
    case ECollisionEnabled::NoCollision:
      return "NoCollision";
    case ECollisionEnabled::QueryOnly:
      return "QueryOnly";
    case ECollisionEnabled::PhysicsOnly:
      return "PhysicsOnly";
    case ECollisionEnabled::QueryAndPhysics:
      return "QueryAndPhysics";
  }
  return "?";
}
}  // namespace

void UPrimitiveComponent::SetCollisionEnabled(ECollisionEnabled NewType) {
  if (CollisionEnabled == NewType) return;
  CollisionEnabled = NewType;
  RecordSceneChange(EChangeKind::Collision, this, CollisionName(NewType));
}

void UPrimitiveComponent::SetCollisionProfileName(FName InCollisionProfileName, bool) {
  for (const FCollisionProfileRow& Row : CollisionProfiles) {
    if (InCollisionProfileName == FName(Row.Name)) {
      // Going from BlockAll to Pawn changes only the name: both mean QueryAndPhysics, so
      // SetCollisionEnabled returns early and records nothing. OverlapAll would also switch the
      // mode to QueryOnly.
      CollisionProfileName = InCollisionProfileName;
      SetCollisionEnabled(Row.Enabled);
      return;
    }
  }
  UE_LOG("LogCollision", ELogVerbosity::Warning, "{}: unknown collision profile '{}'",
         GetPathName(), InCollisionProfileName.ToString());
}

void UPrimitiveComponent::SetRenderCustomDepth(bool bValue) {
  if (bRenderCustomDepth == bValue) return;
  bRenderCustomDepth = bValue;
}

void UPrimitiveComponent::DispatchOnClicked(const FKey& ButtonPressed) {
  // The record is a local passed by address, so the pointer is valid only until this function
  // returns.
  FComponentOnClickedParams Parms{this, ButtonPressed};
  OnClicked.ProcessMulticastDelegate(&Parms);
}

void UPrimitiveComponent::DispatchOnBeginCursorOver() {
  FComponentCursorOverParams Parms{this};
  OnBeginCursorOver.ProcessMulticastDelegate(&Parms);
}

void UPrimitiveComponent::DispatchOnEndCursorOver() {
  FComponentCursorOverParams Parms{this};
  OnEndCursorOver.ProcessMulticastDelegate(&Parms);
}

// Links go to the collector in both directions of the attachment; another raw object pointer added
// to USceneComponent needs reporting here as well.
void USceneComponent::ReportNativeReferences(FReferenceCollector& Collector) {
  Collector.AddReferencedObject(AttachParent);
  Collector.AddReferencedList(AttachChildren);
  Super::ReportNativeReferences(Collector);
}
