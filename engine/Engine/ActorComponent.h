#pragma once
// Components: the parts of an actor. Scene components carry a transform and attach to each other.

#include "Core/Math.h"
#include "CoreUObject/Class.h"
#include "Engine/EngineTypes.h"

class AActor;
class UWorld;

class UActorComponent : public UObject {
  DECLARE_ENGINE_CLASS(UActorComponent, UObject)
 public:
  void PostInitProperties() override;

  AActor* GetOwner() const;
  UWorld* GetWorld() const;
  bool ComponentHasTag(FName Tag) const;
  virtual void BeginPlay() { bHasBegunPlay = true; }
  virtual void TickComponent(float DeltaTime) { (void)DeltaTime; }
  bool CanEverAffectNavigation() const { return NavigationFlags & 0x01; }
  static void RegisterNatives(UClass* Class);

  TArray<FName> ComponentTags;
  EComponentCreationMethod CreationMethod = EComponentCreationMethod::Native;
  bool bHasBegunPlay = false;
  bool bAutoActivate = true;
  bool bIsActive = true;
  bool bCanEverTick = false;

 protected:
  // Bit 0: bCanEverAffectNavigation, written through reflection by name.
  uint8 NavigationFlags = 0x01;
};

class USceneComponent : public UActorComponent {
  DECLARE_ENGINE_CLASS(USceneComponent, UActorComponent)
 public:
  FVector GetComponentLocation() const;
  FRotator GetComponentRotation() const;
  FVector GetForwardVector() const { return GetComponentRotation().GetForwardVector(); }
  FVector GetRightVector() const { return GetComponentRotation().GetRightVector(); }
  FVector GetUpVector() const { return GetComponentRotation().GetUpVector(); }
  void SetRelativeLocation(const FVector& Location) { RelativeLocation = Location; }
  void SetRelativeRotation(const FRotator& Rotation) { RelativeRotation = Rotation; }
  void SetWorldLocation(const FVector& Location);
  // Shows or hides this component (and its children when asked).
  void SetVisibility(bool bNewVisibility, bool bPropagateToChildren = false);
  bool IsVisible() const { return bVisible; }
  USceneComponent* GetAttachParent() const { return AttachParent; }
  const TArray<USceneComponent*>& GetAttachChildren() const { return AttachChildren; }
  void DetachFromParent();

  FVector RelativeLocation;
  FRotator RelativeRotation;
  FVector RelativeScale3D{1, 1, 1};
  bool bVisible = true;
  bool bHiddenInGame = false;
  USceneComponent* AttachParent = nullptr;
  FName AttachSocketName;
  TArray<USceneComponent*> AttachChildren;
  // Set by a camera or other component whose world rotation follows something else.
  bool bAbsoluteRotation = false;
};

// Attaches Child to Parent; with KeepRelative the child's relative transform stays as it is,
// with KeepWorld it is recomputed so that the world transform stays.
void AttachComponentToParent(USceneComponent* Child, USceneComponent* Parent,
                             EAttachmentRule LocationRule, EAttachmentRule RotationRule,
                             EAttachmentRule ScaleRule, bool bWeldSimulatedBodies,
                             FName SocketName = NAME_None);

class UPrimitiveComponent : public USceneComponent {
  DECLARE_ENGINE_CLASS(UPrimitiveComponent, USceneComponent)
 public:
  void SetCollisionEnabled(ECollisionEnabled NewType) { CollisionEnabled = NewType; }
  ECollisionEnabled GetCollisionEnabled() const { return CollisionEnabled; }
  ECollisionEnabled CollisionEnabled = ECollisionEnabled::QueryAndPhysics;
};

class UShapeComponent : public UPrimitiveComponent {
  DECLARE_ENGINE_CLASS(UShapeComponent, UPrimitiveComponent)
 public:
  UClass* AreaClass = nullptr;
};

class UCapsuleComponent : public UShapeComponent {
  DECLARE_ENGINE_CLASS(UCapsuleComponent, UShapeComponent)
 public:
  float CapsuleHalfHeight = 44;
  float CapsuleRadius = 22;
};

class UCameraComponent : public USceneComponent {
  DECLARE_ENGINE_CLASS(UCameraComponent, USceneComponent)
 public:
  // The camera's world rotation: the owning pawn's control rotation when it follows it.
  FRotator GetViewRotation() const;
  bool bUsePawnControlRotation = false;
  float FieldOfView = 90;
};

class USkeletalMeshComponent : public UPrimitiveComponent {
  DECLARE_ENGINE_CLASS(USkeletalMeshComponent, UPrimitiveComponent)
 public:
  UClass* ClothingSimulationFactory = nullptr;
  EVisibilityBasedAnimTickOption VisibilityBasedAnimTickOption =
      EVisibilityBasedAnimTickOption::AlwaysTickPoseAndRefreshBones;
};
