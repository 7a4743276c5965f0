/*
 * Switches a spotlight and outlines a lamp mesh in answer to marker events. Start of play hides
 * the light while the flip-flop flag is still false, and each click turns the flag and copies the
 * result to the light's visibility. The two cursor handlers share one helper and differ in the
 * slot they fill and the outline state they pass. Light and outline are independent of each other.
 */
#include "asset_data/Interazioni/luceinterattiva/luceinterattiva.h"

#include "asset_data/Interazioni/InteractionActor.h"

using namespace InteractionFrame;

INTERACTION_CLASS_ROWS(luceinterattiva_C) {
  static constexpr const char* PackagePath =
      "/Game/asset_data/Interazioni/luceinterattiva/luceinterattiva";
  // The event list in the header expands here into function records and below into bindings, so an
  // event is added or changed in that one list.
  static constexpr ReflectedFunction<ThisClass> Functions[] = {
      LUCEINTERATTIVA_EVENTS(BOUND_EVENT_RECORD)};
  static constexpr std::array Variables = {
      CONVERTED_OBJECT_VARIABLE(Component, root, UBillboardComponent),
      CONVERTED_OBJECT_VARIABLE(Component, segnaletica, UStaticMeshComponent),
      CONVERTED_OBJECT_VARIABLE(Component, oggetto, UStaticMeshComponent),
      CONVERTED_OBJECT_VARIABLE(Component, faretto, USpotLightComponent),
      CONVERTED_OBJECT_VARIABLE(GraphMember, K2Node_ComponentBoundEvent_TouchedComponent,
                                UPrimitiveComponent),
      CONVERTED_STRUCT_VARIABLE(GraphMember, K2Node_ComponentBoundEvent_ButtonPressed, FKey),
      CONVERTED_OBJECT_VARIABLE(GraphMember, K2Node_ComponentBoundEvent_TouchedComponent_1,
                                UPrimitiveComponent),
      CONVERTED_OBJECT_VARIABLE(GraphMember, K2Node_ComponentBoundEvent_TouchedComponent_2,
                                UPrimitiveComponent),
      CONVERTED_BOOL_VARIABLE("Temp_bool_Variable", GraphMember, Temp_bool_Variable),
  };
  // The table is built at compile time, before an actor exists, so each row holds the offset of
  // its member instead of a pointer.
  static constexpr FComponentRow Components[] = {
      RootRow("root", STRUCT_OFFSET(ThisClass, root)),
      MarkerRow("segnaletica", STRUCT_OFFSET(ThisClass, segnaletica)),
      PlainRow("oggetto", EComponentKind::StaticMesh, STRUCT_OFFSET(ThisClass, oggetto)),
      PlainRow("faretto", EComponentKind::SpotLight, STRUCT_OFFSET(ThisClass, faretto)),
  };
  static constexpr FBindingRow Bindings[] = {LUCEINTERATTIVA_EVENTS(BOUND_EVENT_BINDING)};
  static constexpr CompactDependencyRow UsedAssets[] = {LoadLater::Plane,
                                                        LoadLater::luceinterattiva_materiale};
  static constexpr CompactDependencyRow OwnDependencies[] = {
      LoadBefore::BillboardComponent,
      LoadLater::S_Actor,
      LoadBefore::StaticMeshComponent,
      LoadBefore::SpotLightComponent,
      LoadBefore::SceneComponent,
      LoadBefore::PrimitiveComponent,
      LoadBefore::Key,
      LoadLater::KismetMathLibrary,
      LoadBefore::Actor,
      LoadBefore::PointerToUberGraphFrame,
  };
};
DEFINE_INTERACTION_CLASS(luceinterattiva_C)

void luceinterattiva_C::ReceiveBeginPlay() {
  // Keeps the light in step with the flag, which also starts as false; otherwise the first click
  // could ask for a state the light already has.
  if (IsValid(faretto)) faretto->SetVisibility(false, false);
}

void luceinterattiva_C::
    BndEvt__Segnaletica_K2Node_ComponentBoundEvent_0_ComponentOnClickedSignature__DelegateSignature(
        UPrimitiveComponent* TouchedComponent, FKey ButtonPressed) {
  K2Node_ComponentBoundEvent_TouchedComponent = TouchedComponent;
  K2Node_ComponentBoundEvent_ButtonPressed = ButtonPressed;
  // The flag turns before the check on faretto, so it alternates even when there is no light to
  // switch. From false, the first click gives true and lights the lamp, the second gives false and
  // darkens it.
  const bool bSwitchOn = FlipFlop(Temp_bool_Variable);
  if (IsValid(faretto)) faretto->SetVisibility(bSwitchOn, false);
}

void luceinterattiva_C::
    BndEvt__segnaletica_K2Node_ComponentBoundEvent_6_ComponentBeginCursorOverSignature__DelegateSignature(
        UPrimitiveComponent* TouchedComponent) {
  // Begin and end of pointing write to separate members, so neither event overwrites the component
  // kept by the other.
  KeepPointingAndOutline(K2Node_ComponentBoundEvent_TouchedComponent_1, TouchedComponent, oggetto,
                         true);
}

void luceinterattiva_C::
    BndEvt__Segnaletica_K2Node_ComponentBoundEvent_2_ComponentEndCursorOverSignature__DelegateSignature(
        UPrimitiveComponent* TouchedComponent) {
  KeepPointingAndOutline(K2Node_ComponentBoundEvent_TouchedComponent_2, TouchedComponent, oggetto,
                         false);
}
