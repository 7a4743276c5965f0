#include "asset_data/blueprint/navigazione/navigazione_player.h"

#include <cmath>

#include "ClothingSystemRuntimeNv/ClothingSimulationFactoryNv.h"
#include "Engine/InputComponent.h"
#include "Engine/MovementComponent.h"
#include "NavigationSystem/NavAreas.h"
#include "Shared/ActorSupport.h"

namespace {
using namespace ConvertedClass;
using ThisClass = navigazione_player_C;

constexpr ReflectedFunction<ThisClass> Functions[] = {
    Event("InpAxisEvt_Guarda_Destra/Sinistra_K2Node_InputAxisEvent_7", EFunctionKind::Handler,
          &ThisClass::InpAxisEvt_Guarda_Destra_Sinistra_K2Node_InputAxisEvent_7,
          AxisValueParameter),
    Event("InpAxisEvt_Guarda_Alto/Basso_K2Node_InputAxisEvent_6", EFunctionKind::Handler,
          &ThisClass::InpAxisEvt_Guarda_Alto_Basso_K2Node_InputAxisEvent_6, AxisValueParameter),
    Event("InpAxisEvt_Muovi_Destra/Sinistra_K2Node_InputAxisEvent_5", EFunctionKind::Handler,
          &ThisClass::InpAxisEvt_Muovi_Destra_Sinistra_K2Node_InputAxisEvent_5, AxisValueParameter),
    Event("InpAxisEvt_Muovi_Avanti/Indietro_K2Node_InputAxisEvent_4", EFunctionKind::Handler,
          &ThisClass::InpAxisEvt_Muovi_Avanti_Indietro_K2Node_InputAxisEvent_4, AxisValueParameter),
    Event("ForwardMovement", EFunctionKind::Callable, &ThisClass::ForwardMovement,
          ForwardValueParameter),
    Event("RightMovement", EFunctionKind::Callable, &ThisClass::RightMovement, RightValueParameter),
    Event("LookUp", EFunctionKind::Callable, &ThisClass::LookUp, UpValueParameter),
    Event("LookRight", EFunctionKind::Callable, &ThisClass::LookRight, RightValueParameter),
};
constexpr auto FunctionList = MakeFunctionList<Functions>();
constexpr auto NativeFunctions = MakeNativeFunctionTable<Functions>();

constexpr std::array Variables = {
    CONVERTED_OBJECT_VARIABLE(PropertyFlagSet::Component, Camera, UCameraComponent),
    CONVERTED_BOOL_VARIABLE("bHandleMovement", PropertyFlagSet::AdvancedSetting, bHandleMovement),
    CONVERTED_FLOAT_VARIABLE(PropertyFlagSet::Setting, MouseXSensitivity),
    CONVERTED_FLOAT_VARIABLE(PropertyFlagSet::Setting, MouseYSensitivity),
    CONVERTED_FLOAT_VARIABLE(PropertyFlagSet::GraphMember, K2Node_InputAxisEvent_AxisValue),
    CONVERTED_FLOAT_VARIABLE(PropertyFlagSet::GraphMember, K2Node_InputAxisEvent_AxisValue_3),
    CONVERTED_FLOAT_VARIABLE(PropertyFlagSet::GraphMember, K2Node_InputAxisEvent_AxisValue_2),
    CONVERTED_FLOAT_VARIABLE(PropertyFlagSet::GraphMember, K2Node_InputAxisEvent_AxisValue_1),
};
constexpr auto PropertyList = ReversedRecordList(Variables);

constexpr ClassParameterBlock ClassParams =
    MakeClassParameterBlock<ThisClass>(FunctionList, PropertyList);
}  // namespace

constinit const ConvertedClassDescriptor navigazione_player_C::Descriptor =
    MakeDescriptor<ThisClass>("/Game/asset_data/blueprint/navigazione/navigazione_player",
                              "navigazione_player_C", ClassParams, NativeFunctions);

navigazione_player_C::navigazione_player_C() {
  auto* Capsule = Cast<UCapsuleComponent>(GetDefaultSubobjectByName(FName("CollisionCylinder")));
  auto* Movement =
      Cast<UCharacterMovementComponent>(GetDefaultSubobjectByName(FName("CharMoveComp")));
  auto* SkeletalMesh =
      Cast<USkeletalMeshComponent>(GetDefaultSubobjectByName(FName("CharacterMesh0")));
  if (Capsule) {
    Capsule->CapsuleHalfHeight = 85;
    Capsule->CapsuleRadius = 20;
    Capsule->AreaClass = UNavArea_Obstacle::StaticClass();
    WriteCanEverAffectNavigation(Capsule, false);
  }
  if (Movement) {
    Movement->MaxWalkSpeed = 50;
    Movement->MaxWalkSpeedCrouched = 150;
    Movement->bCanWalkOffLedgesWhenCrouching = true;
    WriteUseAccelerationForPaths(Movement, false);
    WriteCanEverAffectNavigation(Movement, false);
  }
  if (SkeletalMesh) {
    SkeletalMesh->ClothingSimulationFactory = UClothingSimulationFactoryNv::StaticClass();
    SkeletalMesh->VisibilityBasedAnimTickOption = EVisibilityBasedAnimTickOption::AlwaysTickPose;
    SkeletalMesh->AttachParent = Capsule;
    WriteCanEverAffectNavigation(SkeletalMesh, false);
  }
  Camera = CreateDefaultSubobject<UCameraComponent>(FName("Camera"));
  if (Camera) {
    Camera->CreationMethod = EComponentCreationMethod::Native;
    AttachComponentToParent(Camera, Capsule, EAttachmentRule::KeepRelative,
                            EAttachmentRule::KeepRelative, EAttachmentRule::KeepRelative, false);
    Camera->bUsePawnControlRotation = true;
    Camera->RelativeLocation = {34, 0, 100};
    WriteCanEverAffectNavigation(Camera, false);
  }
  bHandleMovement = true;
  MouseXSensitivity = 0.3f;
  MouseYSensitivity = 0.3f;
  Mesh = SkeletalMesh;
  CharacterMovement = Movement;
  CapsuleComponent = Capsule;
  DefaultUpdateOverlapsMethodDuringLevelStreaming = EActorUpdateOverlapsMethod::OnlyUpdateMovable;
}

void navigazione_player_C::PostLoadSubobjects(FObjectInstancingGraph* OuterInstanceGraph) {
  CompleteActorSubobjectLoad(OuterInstanceGraph);
  MarkComponentsNative({Camera});
}

void navigazione_player_C::ListClassDependencies(TArray<ClassDependencyEntry>& List) {
  ListDirectAssetsEmpty(List);
  AppendDependencies(List, NavigazionePlayerOwnDependencies);
}

namespace {
// The four axes and the handlers that receive them.
constexpr std::pair<const char*, const char*> AxisBindings[] = {
    {"Guarda_Destra/Sinistra", "InpAxisEvt_Guarda_Destra/Sinistra_K2Node_InputAxisEvent_7"},
    {"Guarda_Alto/Basso", "InpAxisEvt_Guarda_Alto/Basso_K2Node_InputAxisEvent_6"},
    {"Muovi_Destra/Sinistra", "InpAxisEvt_Muovi_Destra/Sinistra_K2Node_InputAxisEvent_5"},
    {"Muovi_Avanti/Indietro", "InpAxisEvt_Muovi_Avanti/Indietro_K2Node_InputAxisEvent_4"},
};
}  // namespace

void navigazione_player_C::InitializeDynamicClass(UDynamicClass* Class) {
  ConvertedClass::InitializeDynamicClass(Class, &ListDirectAssetsEmpty);
  AddDefaultSceneRootTemplate(Class);
  auto* Binding = NewObject<UInputAxisDelegateBinding>(Class, FName("InputAxisDelegateBinding_1"));
  if (!Binding) return;
  Class->DynamicBindingObjects.push_back(Binding);
  Binding->InputAxisDelegateBindings.assign(std::size(AxisBindings),
                                            FBlueprintInputAxisDelegateBinding{});
  for (size_t Index = 0; Index < std::size(AxisBindings); ++Index) {
    Binding->InputAxisDelegateBindings[Index].InputAxisName = FName(AxisBindings[Index].first);
    Binding->InputAxisDelegateBindings[Index].FunctionNameToBind =
        FName(AxisBindings[Index].second);
  }
}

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

void navigazione_player_C::ForwardMovement(float bpp__ForwardValue__pf) {
  const FVector Direction =
      IsValid(CapsuleComponent) ? CapsuleComponent->GetForwardVector() : FVector();
  AddMovementInput(Direction, bpp__ForwardValue__pf, false);
}

void navigazione_player_C::RightMovement(float bpp__RightValue__pf) {
  const FVector Direction =
      IsValid(CapsuleComponent) ? CapsuleComponent->GetRightVector() : FVector();
  AddMovementInput(Direction, bpp__RightValue__pf, false);
}

void navigazione_player_C::LookUp(float bpp__UpValue__pf) {
  const float Scaled = bpp__UpValue__pf * MouseYSensitivity;
  const float Pitch = GetControlRotation().Pitch;
  const float Sine = std::sin((Pitch + Scaled) * 0.017453292f);
  // Straight up the view would flip; a value that is not a number fails the test and passes.
  AddControllerPitchInput(Sine >= 1.0f ? 0.0f : Scaled);
}

void navigazione_player_C::LookRight(float bpp__RightValue__pf) {
  AddControllerYawInput(bpp__RightValue__pf * MouseXSensitivity);
}
