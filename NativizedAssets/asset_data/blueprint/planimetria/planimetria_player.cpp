/*
 * Registers a pawn that looks down on a floor plan, pans by two axes and zooms by a third. The pan
 * handlers add movement along the root component's directions. Zooming takes two steps: the zoom
 * handler changes only zoomTargetValue, and ReceiveTick then moves the spring arm's length towards
 * it frame by frame. The constructor builds the component chain of root, spring arm and camera,
 * plus the movement component.
 */
#include "asset_data/blueprint/planimetria/planimetria_player.h"

#include <algorithm>
#include <cmath>

#include "Engine/InputComponent.h"
#include "Engine/KismetMathLibrary.h"
#include "Engine/MovementComponent.h"
#include "Engine/SpringArmComponent.h"
#include "Shared/Runtime/ActorSupport.h"

CONVERTED_CLASS_ROWS(planimetria_player_C) {
  static constexpr const char* PackagePath =
      "/Game/asset_data/blueprint/planimetria/planimetria_player";
  // The handler strings must match those in AxisBindings exactly, '/' included; ReceiveTick is an
  // engine event and has no axis binding.
  static constexpr ReflectedFunction<ThisClass> Functions[] = {
      Event("ReceiveTick", EFunctionKind::EngineEvent, &ThisClass::ReceiveTick,
            DeltaSecondsParameter),
      Event("InpAxisEvt_Muovi_Destra/Sinistra_K2Node_InputAxisEvent_4", EFunctionKind::Handler,
            &ThisClass::InpAxisEvt_Muovi_Destra_Sinistra_K2Node_InputAxisEvent_4,
            AxisValueParameter),
      Event("InpAxisEvt_Muovi_Avanti/Indietro_K2Node_InputAxisEvent_3", EFunctionKind::Handler,
            &ThisClass::InpAxisEvt_Muovi_Avanti_Indietro_K2Node_InputAxisEvent_3,
            AxisValueParameter),
      Event("InpAxisEvt_Zoom_K2Node_InputAxisEvent_2", EFunctionKind::Handler,
            &ThisClass::InpAxisEvt_Zoom_K2Node_InputAxisEvent_2, AxisValueParameter),
  };

  // The rows follow the declaration order of the members in the header.
  static constexpr std::array Variables = {
      CONVERTED_OBJECT_VARIABLE(Component, FloatingPawnMovement, UFloatingPawnMovement),
      CONVERTED_OBJECT_VARIABLE(Component, Camera, UCameraComponent),
      CONVERTED_OBJECT_VARIABLE(Component, SpringArm, USpringArmComponent),
      CONVERTED_OBJECT_VARIABLE(Component, DefaultSceneRoot, USceneComponent),
      CONVERTED_FLOAT_VARIABLE(Setting, MinZoomValue),
      CONVERTED_FLOAT_VARIABLE(Setting, MaxZoomValue),
      CONVERTED_FLOAT_VARIABLE(Setting, ZoomStep),
      CONVERTED_FLOAT_VARIABLE(AdvancedSetting, zoomTargetValue),
      CONVERTED_FLOAT_VARIABLE(GraphMember, K2Node_InputAxisEvent_AxisValue_2),
      CONVERTED_FLOAT_VARIABLE(GraphMember, K2Node_InputAxisEvent_AxisValue_1),
      CONVERTED_FLOAT_VARIABLE(GraphMember, K2Node_InputAxisEvent_AxisValue),
      CONVERTED_FLOAT_VARIABLE(GraphMember, K2Node_Event_DeltaSeconds),
  };
  // Entries that ListClassDependencies appends after the (empty) used assets.
  static constexpr CompactDependencyRow OwnDependencies[] = {
      LoadBefore::SceneComponent,
      LoadBefore::SpringArmComponent,
      LoadBefore::CameraComponent,
      LoadBefore::FloatingPawnMovement,
      LoadLater::KismetMathLibrary,
      LoadLater::Actor,
      LoadBefore::Pawn,
      LoadBefore::PointerToUberGraphFrame,
      LoadLater::AIController,
  };
  // The input-axis bindings.
  static void InitializeClass(UDynamicClass * Class);
};
DEFINE_CONVERTED_CLASS(planimetria_player_C)

namespace {
// The three axes and the handlers that receive them, in binding order.
constexpr FInputAxisBindingRow AxisBindings[] = {
    {"Muovi_Destra/Sinistra", "InpAxisEvt_Muovi_Destra/Sinistra_K2Node_InputAxisEvent_4"},
    {"Muovi_Avanti/Indietro", "InpAxisEvt_Muovi_Avanti/Indietro_K2Node_InputAxisEvent_3"},
    {"Zoom", "InpAxisEvt_Zoom_K2Node_InputAxisEvent_2"},
};

// Keeps the child's relative location, rotation and scale, so these are measured from the parent
// once attached.
void AttachKeepingRelative(USceneComponent* Child, USceneComponent* Parent) {
  AttachComponentToParent(Child, Parent, EAttachmentRule::KeepRelative,
                          EAttachmentRule::KeepRelative, EAttachmentRule::KeepRelative, false);
}
}  // namespace

planimetria_player_C::planimetria_player_C() {
  DefaultSceneRoot = CreateDefaultSubobject<USceneComponent>(FName("DefaultSceneRoot"));
  SpringArm = CreateDefaultSubobject<USpringArmComponent>(FName("SpringArm"));
  Camera = CreateDefaultSubobject<UCameraComponent>(FName("Camera"));
  // The root is set before the attachments below, which hang the arm on it and the camera on the
  // arm.
  RootComponent = DefaultSceneRoot;
  FloatingPawnMovement =
      CreateDefaultSubobject<UFloatingPawnMovement>(FName("FloatingPawnMovement"));
  if (DefaultSceneRoot) {
    DefaultSceneRoot->CreationMethod = EComponentCreationMethod::Native;
    WriteCanEverAffectNavigation(DefaultSceneRoot, false);
  }
  if (SpringArm) {
    SpringArm->CreationMethod = EComponentCreationMethod::Native;
    AttachKeepingRelative(SpringArm, DefaultSceneRoot);
    // The arm starts at 500 while zoomTargetValue starts at 1000, so the view glides outwards once
    // ticking begins.
    SpringArm->TargetArmLength = 500.0f;
    // Without the collision test, geometry between the pawn and the camera does not shorten the
    // arm, and its length depends on the zoom alone.
    SpringArm->bDoCollisionTest = false;
    // The first value is the pitch: -90 points the arm's forward direction straight down, which
    // places the camera above the pawn, looking at the floor.
    SpringArm->SetRelativeRotation({-90.0f, 0.0f, 0.0f});
    WriteCanEverAffectNavigation(SpringArm, false);
  }
  if (Camera) {
    Camera->CreationMethod = EComponentCreationMethod::Native;
    AttachKeepingRelative(Camera, SpringArm);
    WriteCanEverAffectNavigation(Camera, false);
  }
  if (FloatingPawnMovement) {
    FloatingPawnMovement->CreationMethod = EComponentCreationMethod::Native;
    FloatingPawnMovement->MaxSpeed = 120.0f;
    // At 1024 units per second squared, the top speed of 120 is reached from rest in about 0.12
    // seconds.
    FloatingPawnMovement->Acceleration = 1024.0f;
    FloatingPawnMovement->Deceleration = 1024.0f;
    FloatingPawnMovement->NavAgentProps.bCanWalk = true;
    WriteUseAccelerationForPaths(FloatingPawnMovement, false);
    // A normal along Z confines the movement component to a horizontal plane, so panning leaves
    // the pawn's height alone.
    FloatingPawnMovement->SetPlaneConstraintNormal({0.0f, 0.0f, 1.0f});
    FloatingPawnMovement->SetPlaneConstraintEnabled(true);
    WriteCanEverAffectNavigation(FloatingPawnMovement, false);
  }
  MinZoomValue = 100.0f;
  MaxZoomValue = 2000.0f;
  ZoomStep = 25.0f;
  // The starting target lies within the limits of 100 and 2000 set above.
  zoomTargetValue = 1000.0f;
  DefaultUpdateOverlapsMethodDuringLevelStreaming = EActorUpdateOverlapsMethod::OnlyUpdateMovable;
}

void planimetria_player_C::PostLoadSubobjects(FObjectInstancingGraph* OuterInstanceGraph) {
  CompleteActorSubobjectLoad(OuterInstanceGraph);
  // These are the four components the constructor creates, so one added there belongs in this list
  // too.
  MarkComponentsNative({DefaultSceneRoot, SpringArm, Camera, FloatingPawnMovement});
}

void ConvertedClass::Rows<planimetria_player_C>::InitializeClass(UDynamicClass* Class) {
  AddInputAxisBindings(Class, AxisBindings);
}

// With a step of 25 and limits of 100 and 2000, a target of 1000 and an axis value of 1 give 1025;
// 110 and -1 give 85, raised to 100; 1990 and 1 give 2015, lowered to 2000. An axis value of 0
// leaves a target within the limits unchanged, which matters because axis handlers also run while
// the input rests.
float planimetria_player_C::ZoomTargetAfter(float Target, float AxisValue, float ZoomStep,
                                            float Min, float Max) {
  const float Sum = AxisValue * ZoomStep + Target;
  // Spelled out: a clamp would pass a sum that is not a number straight through.
  if (std::isnan(Sum) || Sum < Min) return Min;
  // Only sums of at least Min get here, so the upper limit is all that is left to apply; positive
  // infinity becomes Max.
  return std::min(Max, Sum);
}

void planimetria_player_C::ReceiveTick(float bpp__DeltaSeconds__pf) {
  K2Node_Event_DeltaSeconds = bpp__DeltaSeconds__pf;
  const bool bHasArm = IsValid(SpringArm);
  // Without a valid arm the length counts as 0 and the eased result is dropped below, so the tick
  // changes nothing but the stored delta.
  const float Current = bHasArm ? SpringArm->TargetArmLength : 0.0f;
  // FInterpTo covers the fraction delta times speed of the remaining distance, at most all of it.
  // From 500 towards 1000 with a delta of 0.1 and a speed of 2, that is 0.2 of 500, giving 600.
  const float Eased = KismetMathLibrary::FInterpTo(Current, zoomTargetValue,
                                                   K2Node_Event_DeltaSeconds, ZoomInterpSpeed);
  if (bHasArm) SpringArm->TargetArmLength = Eased;
}

void planimetria_player_C::InpAxisEvt_Muovi_Destra_Sinistra_K2Node_InputAxisEvent_4(
    float bpp__AxisValue__pf) {
  K2Node_InputAxisEvent_AxisValue = bpp__AxisValue__pf;
  // The direction comes from the root, not the camera, whose forward direction points at the
  // floor.
  AddMovementAlong(*this, GetRootComponent(), &USceneComponent::GetRightVector, FVector(0, 1, 0),
                   K2Node_InputAxisEvent_AxisValue);
}

void planimetria_player_C::InpAxisEvt_Muovi_Avanti_Indietro_K2Node_InputAxisEvent_3(
    float bpp__AxisValue__pf) {
  K2Node_InputAxisEvent_AxisValue_1 = bpp__AxisValue__pf;
  AddMovementAlong(*this, GetRootComponent(), &USceneComponent::GetForwardVector, FVector(1, 0, 0),
                   K2Node_InputAxisEvent_AxisValue_1);
}

void planimetria_player_C::InpAxisEvt_Zoom_K2Node_InputAxisEvent_2(float bpp__AxisValue__pf) {
  K2Node_InputAxisEvent_AxisValue_2 = bpp__AxisValue__pf;
  // The new target builds on the old target, not on the arm's current length, so quick wheel steps
  // add up while the arm is still catching up. A positive value lengthens the arm and zooms out.
  zoomTargetValue = ZoomTargetAfter(zoomTargetValue, K2Node_InputAxisEvent_AxisValue_2, ZoomStep,
                                    MinZoomValue, MaxZoomValue);
}
