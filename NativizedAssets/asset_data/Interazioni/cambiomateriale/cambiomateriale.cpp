/*
 * Describes an actor made of a root, a marker and one object, and handles three pointer events.
 * Cursor over and cursor out both go through KeepPointingAndOutline, with a flag that is true on
 * entry and false on exit. A click keeps its parameters and passes Scegli_widget to
 * OpenFinishPanel. Constant tables list components, variables, assets and bindings, and
 * InitializeClass adds the bindings and the default panel's class to the class object.
 */
#include "asset_data/Interazioni/cambiomateriale/cambiomateriale.h"

using namespace InteractionFrame;

namespace {
// Used by all three component rows. Unreal does not let a stationary component move during play,
// so code that moves one needs to change its mobility first.
constexpr EComponentMobility Stationary = EComponentMobility::Stationary;
}  // namespace

INTERACTION_CLASS_ROWS(cambiomateriale_C) {
  static constexpr const char* PackagePath =
      "/Game/asset_data/Interazioni/cambiomateriale/cambiomateriale";
  static constexpr ReflectedFunction<ThisClass> Functions[] = {
      CAMBIOMATERIALE_EVENTS(BOUND_EVENT_RECORD)};
  // The stored components are not numbered in event order: no suffix is cursor out, _1 is the
  // click and _2 is cursor over.
  static constexpr std::array Variables = {
      CONVERTED_OBJECT_VARIABLE(Component, Root, UBillboardComponent),
      CONVERTED_OBJECT_VARIABLE(Component, segnaletica, UStaticMeshComponent),
      CONVERTED_OBJECT_VARIABLE(Component, oggetto, UStaticMeshComponent),
      CONVERTED_NAMED_CLASS_VARIABLE("Scegli widget", Setting, Scegli_widget, UObject),
      CONVERTED_OBJECT_VARIABLE(GraphMember, K2Node_ComponentBoundEvent_TouchedComponent_1,
                                UPrimitiveComponent),
      CONVERTED_STRUCT_VARIABLE(GraphMember, K2Node_ComponentBoundEvent_ButtonPressed, FKey),
      CONVERTED_OBJECT_VARIABLE(GraphMember, K2Node_ComponentBoundEvent_TouchedComponent_2,
                                UPrimitiveComponent),
      CONVERTED_OBJECT_VARIABLE(GraphMember, K2Node_ComponentBoundEvent_TouchedComponent,
                                UPrimitiveComponent),
      INTERACTION_HIDE_ALL_MARKERS_VARIABLES(HideAllMarkersMembers),
  };
  // The first two rows start from shared helpers; a lambda called on the spot changes the mobility
  // of the finished row, and the table can still be constexpr. The oggetto row is written out and
  // names no mesh.
  static constexpr FComponentRow Components[] = {
      [] {
        FComponentRow Row = RootRow("Root", STRUCT_OFFSET(ThisClass, Root));
        Row.Mobility = Stationary;
        return Row;
      }(),
      [] {
        FComponentRow Row = MarkerRow("segnaletica", STRUCT_OFFSET(ThisClass, segnaletica));
        Row.Mobility = Stationary;
        return Row;
      }(),
      {.Name = "oggetto",
       .Kind = EComponentKind::StaticMesh,
       .Member = STRUCT_OFFSET(ThisClass, oggetto),
       .CollisionProfile = "BlockAll",
       .Tag = "nome oggetto",
       .Mobility = Stationary},
  };
  static constexpr FBindingRow Bindings[] = {CAMBIOMATERIALE_EVENTS(BOUND_EVENT_BINDING)};
  static constexpr CompactDependencyRow UsedAssets[] = {LoadLater::Plane,
                                                        LoadLater::cambiomateriale_materiale};
  static constexpr CompactDependencyRow OwnDependencies[] = {
      LoadBefore::BillboardComponent,
      LoadLater::S_Actor,
      LoadBefore::StaticMeshComponent,
      LoadBefore::SceneComponent,
      LoadBefore::Actor,
      LoadBefore::ActorComponent,
      LoadBefore::PrimitiveComponent,
      LoadBefore::Key,
      LoadLater::UserWidget,
      LoadLater::GameplayStatics,
      LoadLater::KismetArrayLibrary,
      LoadLater::KismetMathLibrary,
      LoadLater::WidgetBlueprintLibrary,
      LoadBefore::PointerToUberGraphFrame,
      // The default panel class and what it needs.
      LoadLater::AvenirNextLTPro,
      LoadLater::Roboto,
      LoadLater::MouseClick_Cue,
      LoadLater::cambiomateriale_placeholder,
      LoadLater::SlateColor,
      LoadLater::ESlateColorStylingMode,
      LoadLater::TextBlock,
      LoadLater::Button,
      LoadLater::cambiomateriale_widget_C,
  };
  static void InitializeClass(UDynamicClass * Class) {
    AddComponentDelegateBinding(Class, Bindings);
    // Lists the default panel's class among the converted types this class refers to. This does
    // not fill Scegli_widget, the member a click reads.
    Class->ReferencedConvertedFields.push_back(cambiomateriale_widget_C::GetClassObject());
  }
};
DEFINE_INTERACTION_CLASS(cambiomateriale_C)

void cambiomateriale_C::
    BndEvt__segnelatica_K2Node_ComponentBoundEvent_1_ComponentEndCursorOverSignature__DelegateSignature(
        UPrimitiveComponent* TouchedComponent) {
  // Counterpart of the cursor-over call: both must pass the same component, oggetto, so that the
  // false here undoes what the true there began.
  KeepPointingAndOutline(K2Node_ComponentBoundEvent_TouchedComponent, TouchedComponent, oggetto,
                         false);
}

void cambiomateriale_C::
    BndEvt__segnelatica_K2Node_ComponentBoundEvent_5_ComponentOnClickedSignature__DelegateSignature(
        UPrimitiveComponent* TouchedComponent, FKey ButtonPressed) {
  K2Node_ComponentBoundEvent_TouchedComponent_1 = TouchedComponent;
  K2Node_ComponentBoundEvent_ButtonPressed = ButtonPressed;
  // Uses the class held at the moment of the click, so each placed actor can open a panel of its
  // own.
  OpenFinishPanel(this, Scegli_widget, HideAllMarkersMembers);
}

void cambiomateriale_C::
    BndEvt__segnelatica_K2Node_ComponentBoundEvent_3_ComponentBeginCursorOverSignature__DelegateSignature(
        UPrimitiveComponent* TouchedComponent) {
  KeepPointingAndOutline(K2Node_ComponentBoundEvent_TouchedComponent_2, TouchedComponent, oggetto,
                         true);
}
