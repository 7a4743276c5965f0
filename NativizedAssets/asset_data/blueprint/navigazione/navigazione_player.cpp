/*
 * Registers a walking character and turns four input axes into movement and view input.
 * InitializeClass ties axis names to handlers by name; a handler stores its value in a member of
 * its own, then passes it to ForwardMovement, RightMovement, LookUp or LookRight. Movement follows
 * the capsule's directions, while looking scales the value by a mouse sensitivity and feeds the
 * controller, whose rotation the camera takes over. The constructor adjusts components that
 * ACharacter has already made and adds only the camera.
 */
#include "asset_data/blueprint/navigazione/navigazione_player.h"

#include <cmath>

#include "ClothingSystemRuntimeNv/ClothingSimulationFactoryNv.h"
#include "Engine/InputComponent.h"
#include "Engine/MovementComponent.h"
#include "NavigationSystem/NavAreas.h"
#include "Shared/Runtime/ActorSupport.h"

CONVERTED_CLASS_ROWS(navigazione_player_C) {
  static constexpr const char* PackagePath =
      "/Game/asset_data/blueprint/navigazione/navigazione_player";
  // The handler strings keep the '/' of the axis names and must match those in AxisBindings letter
  // for letter. The C++ methods use '_' instead, because '/' cannot stand in an identifier.
  static constexpr ReflectedFunction<ThisClass> Functions[] = {
      Event("InpAxisEvt_Guarda_Destra/Sinistra_K2Node_InputAxisEvent_7", EFunctionKind::Handler,
            &ThisClass::InpAxisEvt_Guarda_Destra_Sinistra_K2Node_InputAxisEvent_7,
            AxisValueParameter),
      Event("InpAxisEvt_Guarda_Alto/Basso_K2Node_InputAxisEvent_6", EFunctionKind::Handler,
            &ThisClass::InpAxisEvt_Guarda_Alto_Basso_K2Node_InputAxisEvent_6, AxisValueParameter),
      Event("InpAxisEvt_Muovi_Destra/Sinistra_K2Node_InputAxisEvent_5", EFunctionKind::Handler,
            &ThisClass::InpAxisEvt_Muovi_Destra_Sinistra_K2Node_InputAxisEvent_5,
            AxisValueParameter),
      Event("InpAxisEvt_Muovi_Avanti/Indietro_K2Node_InputAxisEvent_4", EFunctionKind::Handler,
            &ThisClass::InpAxisEvt_Muovi_Avanti_Indietro_K2Node_InputAxisEvent_4,
            AxisValueParameter),
      Event("ForwardMovement", EFunctionKind::Callable, &ThisClass::ForwardMovement,
            ForwardValueParameter),
      Event("RightMovement", EFunctionKind::Callable, &ThisClass::RightMovement,
            RightValueParameter),
      Event("LookUp", EFunctionKind::Callable, &ThisClass::LookUp, UpValueParameter),
      Event("LookRight", EFunctionKind::Callable, &ThisClass::LookRight, RightValueParameter),
  };

  // The rows follow the declaration order of the members in the header, including the 0, 3, 2, 1
  // order of the axis values.
  static constexpr std::array Variables = {
      CONVERTED_OBJECT_VARIABLE(Component, Camera, UCameraComponent),
      CONVERTED_BOOL_VARIABLE("bHandleMovement", AdvancedSetting, bHandleMovement),
      CONVERTED_FLOAT_VARIABLE(Setting, MouseXSensitivity),
      CONVERTED_FLOAT_VARIABLE(Setting, MouseYSensitivity),
      CONVERTED_FLOAT_VARIABLE(GraphMember, K2Node_InputAxisEvent_AxisValue),
      CONVERTED_FLOAT_VARIABLE(GraphMember, K2Node_InputAxisEvent_AxisValue_3),
      CONVERTED_FLOAT_VARIABLE(GraphMember, K2Node_InputAxisEvent_AxisValue_2),
      CONVERTED_FLOAT_VARIABLE(GraphMember, K2Node_InputAxisEvent_AxisValue_1),
  };
  static constexpr CompactDependencyRow OwnDependencies[] = {
      LoadBefore::CameraComponent,
      LoadBefore::SceneComponent,
      LoadBefore::Character,
      LoadLater::KismetMathLibrary,
      LoadLater::Pawn,
      LoadBefore::CapsuleComponent,
      LoadBefore::PointerToUberGraphFrame,
      LoadLater::ClothingSimulationFactoryNv,
      LoadLater::NavArea_Obstacle,
      LoadLater::AIController,
  };
  // The scene root template and the input-axis bindings.
  static void InitializeClass(UDynamicClass * Class);
};
DEFINE_CONVERTED_CLASS(navigazione_player_C)

navigazione_player_C::navigazione_player_C() {
  // ACharacter's own constructor creates these three under fixed names. Cast gives null for a
  // missing or differently typed subobject, hence the checks before the blocks below.
  auto* Capsule = Cast<UCapsuleComponent>(GetDefaultSubobjectByName(FName("CollisionCylinder")));
  auto* Movement =
      Cast<UCharacterMovementComponent>(GetDefaultSubobjectByName(FName("CharMoveComp")));
  auto* SkeletalMesh =
      Cast<USkeletalMeshComponent>(GetDefaultSubobjectByName(FName("CharacterMesh0")));
  if (Capsule) {
    // A half height of 85 and a radius of 20 make a capsule 170 units tall and 40 wide.
    Capsule->CapsuleHalfHeight = 85;
    Capsule->CapsuleRadius = 20;
    Capsule->AreaClass = UNavArea_Obstacle::StaticClass();
    WriteCanEverAffectNavigation(Capsule, false);
  }
  if (Movement) {
    // Unreal units are centimetres by default, so 50 is half a metre per second.
    Movement->MaxWalkSpeed = 50;
    Movement->MaxWalkSpeedCrouched = 150;
    Movement->bCanWalkOffLedgesWhenCrouching = true;
    WriteUseAccelerationForPaths(Movement, false);
    WriteCanEverAffectNavigation(Movement, false);
  }
  if (SkeletalMesh) {
    SkeletalMesh->ClothingSimulationFactory = UClothingSimulationFactoryNv::StaticClass();
    // The animation pose keeps advancing even while the mesh is not rendered.
    SkeletalMesh->VisibilityBasedAnimTickOption = EVisibilityBasedAnimTickOption::AlwaysTickPose;
    SkeletalMesh->AttachParent = Capsule;
    WriteCanEverAffectNavigation(SkeletalMesh, false);
  }
  Camera = CreateDefaultSubobject<UCameraComponent>(FName("Camera"));
  if (Camera) {
    Camera->CreationMethod = EComponentCreationMethod::Native;
    AttachComponentToParent(Camera, Capsule, EAttachmentRule::KeepRelative,
                            EAttachmentRule::KeepRelative, EAttachmentRule::KeepRelative, false);
    // The camera turns with the controller's rotation, so the input added by LookUp and LookRight
    // shows in the view without turning the camera directly.
    Camera->bUsePawnControlRotation = true;
    // Relative to the capsule's centre: with a half height of 85, a Z of 100 puts the eye 15 units
    // above the capsule's top, and an X of 34 puts it 14 beyond the radius of 20.
    Camera->RelativeLocation = {34, 0, 100};
    WriteCanEverAffectNavigation(Camera, false);
  }
  bHandleMovement = true;
  MouseXSensitivity = 0.3f;
  MouseYSensitivity = 0.3f;
  // The inherited pointers receive the lookup results, so one is null if its lookup failed.
  Mesh = SkeletalMesh;
  CharacterMovement = Movement;
  CapsuleComponent = Capsule;
  DefaultUpdateOverlapsMethodDuringLevelStreaming = EActorUpdateOverlapsMethod::OnlyUpdateMovable;
}

void navigazione_player_C::PostLoadSubobjects(FObjectInstancingGraph* OuterInstanceGraph) {
  CompleteActorSubobjectLoad(OuterInstanceGraph);
  // Only the camera is listed, as it is the one component this class creates itself; the
  // constructor gives it the same Native creation method.
  MarkComponentsNative({Camera});
}

namespace {
// The four axes and the handlers that receive them.
constexpr FInputAxisBindingRow AxisBindings[] = {
    {"Guarda_Destra/Sinistra", "InpAxisEvt_Guarda_Destra/Sinistra_K2Node_InputAxisEvent_7"},
    {"Guarda_Alto/Basso", "InpAxisEvt_Guarda_Alto/Basso_K2Node_InputAxisEvent_6"},
    {"Muovi_Destra/Sinistra", "InpAxisEvt_Muovi_Destra/Sinistra_K2Node_InputAxisEvent_5"},
    {"Muovi_Avanti/Indietro", "InpAxisEvt_Muovi_Avanti/Indietro_K2Node_InputAxisEvent_4"},
};
}  // namespace

void ConvertedClass::Rows<navigazione_player_C>::InitializeClass(UDynamicClass* Class) {
  AddDefaultSceneRootTemplate(Class);
  AddInputAxisBindings(Class, AxisBindings);
}

// The four handlers share this shape: store the value, then pass on the stored copy. Since they
// write different members, one axis does not overwrite another's value.
void navigazione_player_C::InpAxisEvt_Guarda_Destra_Sinistra_K2Node_InputAxisEvent_7(
    float bpp__AxisValue__pf) {
  K2Node_InputAxisEvent_AxisValue = bpp__AxisValue__pf;
  LookRight(K2Node_InputAxisEvent_AxisValue);
}

void navigazione_player_C::InpAxisEvt_Guarda_Alto_Basso_K2Node_InputAxisEvent_6(
    float bpp__AxisValue__pf) {
  K2Node_InputAxisEvent_AxisValue_1 = bpp__AxisValue__pf;
  LookUp(K2Node_InputAxisEvent_AxisValue_1);
}

void navigazione_player_C::InpAxisEvt_Muovi_Destra_Sinistra_K2Node_InputAxisEvent_5(
    float bpp__AxisValue__pf) {
  K2Node_InputAxisEvent_AxisValue_2 = bpp__AxisValue__pf;
  RightMovement(K2Node_InputAxisEvent_AxisValue_2);
}

void navigazione_player_C::InpAxisEvt_Muovi_Avanti_Indietro_K2Node_InputAxisEvent_4(
    float bpp__AxisValue__pf) {
  K2Node_InputAxisEvent_AxisValue_3 = bpp__AxisValue__pf;
  ForwardMovement(K2Node_InputAxisEvent_AxisValue_3);
}

// The direction is read from the capsule, not the camera, so the camera's own pitch does not enter
// into it.
void navigazione_player_C::ForwardMovement(float bpp__ForwardValue__pf) {
  AddMovementAlong(*this, CapsuleComponent, &USceneComponent::GetForwardVector, FVector(),
                   bpp__ForwardValue__pf);
}

void navigazione_player_C::RightMovement(float bpp__RightValue__pf) {
  AddMovementAlong(*this, CapsuleComponent, &USceneComponent::GetRightVector, FVector(),
                   bpp__RightValue__pf);
}

void navigazione_player_C::LookUp(float bpp__UpValue__pf) {
  // With the sensitivity at 0.3, an axis value of 2 becomes 0.6.
  const float Scaled = bpp__UpValue__pf * MouseYSensitivity;
  const float Pitch = GetControlRotation().Pitch;
  // The factor is pi / 180, turning degrees into radians. A pitch of 45 plus 0.3 gives a sine of
  // about 0.711, so the 0.3 is passed on. Because the sine repeats every 360 degrees, a pitch
  // given as 350 tests the same as one given as -10.
  const float Sine = std::sin((Pitch + Scaled) * 0.017453292f);
  // Straight up the view would flip; a value that is not a number fails the test and passes.
  AddControllerPitchInput(Sine >= 1.0f ? 0.0f : Scaled);
}

// Unlike LookUp there is no test on the resulting angle, since yaw may turn full circle.
void navigazione_player_C::LookRight(float bpp__RightValue__pf) {
  AddControllerYawInput(bpp__RightValue__pf * MouseXSensitivity);
}
