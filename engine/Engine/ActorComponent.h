#pragma once
// Components: the parts of an actor. Scene components carry a transform and attach to each other.

#include "Core/Math.h"
#include "CoreUObject/Class.h"
#include "CoreUObject/ScriptDelegates.h"
#include "Engine/EngineTypes.h"
#include "Engine/HitResult.h"
#include "InputCore/Keys.h"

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

// A component's place in the world: location, unit axes (X forward, Y right, Z up) and scale.
struct FComponentTransform {
  FVector Location;
  FVector AxisX{1, 0, 0}, AxisY{0, 1, 0}, AxisZ{0, 0, 1};
  FVector Scale{1, 1, 1};
  // A point given in the component's space (scaled, rotated, then moved) in world space.
  FVector TransformPosition(const FVector& Local) const;
  // The rotation of the axes as a rotator.
  FRotator Rotator() const;
};

class USceneComponent : public UActorComponent {
  DECLARE_ENGINE_CLASS(USceneComponent, UActorComponent)
 public:
  void ReportNativeReferences(FReferenceCollector& Collector) override;
  // The world transform, composed through every attach parent.
  FComponentTransform GetComponentTransform() const;
  // The transform relative to the parent, and the world transform given where the parent holds
  // its children (its GetChildAttachTransform).
  FComponentTransform GetRelativeTransform() const;
  FComponentTransform ComposeWithParent(const FComponentTransform& ParentTransform) const;
  // Where the children attached to this component sit: its own transform here; a spring arm
  // holds them at its end.
  virtual FComponentTransform GetChildAttachTransform() const { return GetComponentTransform(); }
  FVector GetComponentLocation() const;
  FRotator GetComponentRotation() const;
  FVector GetForwardVector() const { return GetComponentRotation().GetForwardVector(); }
  FVector GetRightVector() const { return GetComponentRotation().GetRightVector(); }
  FVector GetUpVector() const { return GetComponentRotation().GetUpVector(); }
  void SetRelativeLocation(const FVector& Location) { RelativeLocation = Location; }
  void SetRelativeRotation(const FRotator& Rotation) { RelativeRotation = Rotation; }
  // The script form: no sweep and no teleport happen here, so the hit result comes back empty.
  void K2_SetRelativeRotation(const FRotator& NewRotation, bool bSweep, FHitResult& SweepHitResult,
                              bool bTeleport);
  void SetWorldLocation(const FVector& Location);
  // Sets this component's flag and, when asked, every descendant's, each whether or not its own
  // flag changes. Only actual changes are recorded in the scene trace.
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
  EComponentMobility Mobility = EComponentMobility::Movable;
  // Raw engine links: the collector clears them when the parent or a child goes.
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

// Parameters of the component pointer events, as the engine passes them to bound handlers: the
// records of a handler's parameters use these offsets.
struct FComponentCursorOverParams {
  class UPrimitiveComponent* TouchedComponent = nullptr;
};
struct FComponentOnClickedParams {
  class UPrimitiveComponent* TouchedComponent = nullptr;
  FKey ButtonPressed;
};

// Collision profiles and what each means for queries: the profiles the system names, and the
// engine's usual ones.
struct FCollisionProfileRow {
  const char* Name;
  ECollisionEnabled Enabled;
};
inline constexpr FCollisionProfileRow CollisionProfiles[] = {
    {"NoCollision", ECollisionEnabled::NoCollision},
    {"BlockAll", ECollisionEnabled::QueryAndPhysics},
    {"BlockAllDynamic", ECollisionEnabled::QueryAndPhysics},
    {"IgnoreOnlyPawn", ECollisionEnabled::QueryAndPhysics},
    {"OverlapAll", ECollisionEnabled::QueryOnly},
    {"OverlapAllDynamic", ECollisionEnabled::QueryOnly},
    {"Pawn", ECollisionEnabled::QueryAndPhysics},
};

class UPrimitiveComponent : public USceneComponent {
  DECLARE_ENGINE_CLASS(UPrimitiveComponent, USceneComponent)
 public:
  static void RegisterNatives(UClass* Class);

  void SetCollisionEnabled(ECollisionEnabled NewType);
  ECollisionEnabled GetCollisionEnabled() const { return CollisionEnabled; }
  // Scene queries (the pointer) see the component.
  bool IsQueryCollisionEnabled() const {
    return CollisionEnabled == ECollisionEnabled::QueryOnly ||
           CollisionEnabled == ECollisionEnabled::QueryAndPhysics;
  }
  // Applies a profile of the table; an unknown profile is a warning and changes nothing.
  void SetCollisionProfileName(FName InCollisionProfileName, bool bUpdateOverlaps = true);
  FName GetCollisionProfileName() const { return CollisionProfileName; }
  // Nothing happens when the value is unchanged.
  void SetRenderCustomDepth(bool bValue);

  // The pointer events, delivered by the scene pick.
  void DispatchOnClicked(const FKey& ButtonPressed);
  void DispatchOnBeginCursorOver();
  void DispatchOnEndCursorOver();

  ECollisionEnabled CollisionEnabled = ECollisionEnabled::QueryAndPhysics;
  FName CollisionProfileName{"BlockAllDynamic"};
  bool bRenderCustomDepth = false;
  bool CastShadow = true;
  // Reflected multicast delegates: OnClicked(TouchedComponent, ButtonPressed),
  // OnBeginCursorOver(TouchedComponent), OnEndCursorOver(TouchedComponent).
  FMulticastScriptDelegate OnClicked;
  FMulticastScriptDelegate OnBeginCursorOver;
  FMulticastScriptDelegate OnEndCursorOver;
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
