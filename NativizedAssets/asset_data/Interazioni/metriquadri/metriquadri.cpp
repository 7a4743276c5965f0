/*
 * Toggles a set of floor labels through the visibility of the root they hang from. Most of the
 * code is the component table, where the button and the labels start from the same marker row and
 * are then given different tags. The click handler hides or shows the whole tree in one call and
 * makes an exception for the button, so the labels are not addressed one by one.
 */
#include "asset_data/Interazioni/metriquadri/metriquadri.h"

#include "asset_data/Interazioni/InteractionActor.h"

using namespace InteractionFrame;

namespace {

// A label: the plane with one empty override entry, tagged "tag".
constexpr FComponentRow LabelRow(const char* Name, int32 Member) {
  // Starts from the marker's settings and replaces the tag, so a change to MarkerRow reaches the
  // labels too.
  FComponentRow Row = MarkerRow(Name, Member, EmptyOverride);
  Row.Tag = "tag";
  return Row;
}
}  // namespace

INTERACTION_CLASS_ROWS(metriquadri_C) {
  static constexpr const char* PackagePath = "/Game/asset_data/Interazioni/metriquadri/metriquadri";
  // Leaves the actor itself without the interaction tag; the button's own tag is cleared
  // separately in its row.
  static constexpr bool bInteractionTag = false;
  static constexpr ReflectedFunction<ThisClass> Functions[] = {
      METRIQUADRI_EVENTS(BOUND_EVENT_RECORD)};
  // Follows the declaration order of the class, with Root in the middle, whereas Components below
  // begins with the root.
  static constexpr std::array Variables = {
      CONVERTED_OBJECT_VARIABLE(Component, segnaletica6, UStaticMeshComponent),
      CONVERTED_OBJECT_VARIABLE(Component, segnaletica5, UStaticMeshComponent),
      CONVERTED_OBJECT_VARIABLE(Component, segnaletica4, UStaticMeshComponent),
      CONVERTED_OBJECT_VARIABLE(Component, segnaletica3, UStaticMeshComponent),
      CONVERTED_OBJECT_VARIABLE(Component, Root, UBillboardComponent),
      CONVERTED_OBJECT_VARIABLE(Component, segnaletica2, UStaticMeshComponent),
      CONVERTED_OBJECT_VARIABLE(Component, segnaletica1, UStaticMeshComponent),
      CONVERTED_OBJECT_VARIABLE(Component, segnaleticabottone, UStaticMeshComponent),
      INTERACTION_CLICK_VARIABLES,
  };
  static constexpr FComponentRow Components[] = {
      RootRow("Root", STRUCT_OFFSET(ThisClass, Root)),
      [] {
        // A lambda called on the spot lets the row be adjusted inside a constant table. Clearing
        // the tag is the one difference from an ordinary marker.
        FComponentRow Row =
            MarkerRow("segnaleticabottone", STRUCT_OFFSET(ThisClass, segnaleticabottone));
        Row.Tag = nullptr;
        return Row;
      }(),
      LabelRow("segnaletica1", STRUCT_OFFSET(ThisClass, segnaletica1)),
      LabelRow("segnaletica2", STRUCT_OFFSET(ThisClass, segnaletica2)),
      LabelRow("segnaletica3", STRUCT_OFFSET(ThisClass, segnaletica3)),
      LabelRow("segnaletica4", STRUCT_OFFSET(ThisClass, segnaletica4)),
      LabelRow("segnaletica5", STRUCT_OFFSET(ThisClass, segnaletica5)),
      LabelRow("segnaletica6", STRUCT_OFFSET(ThisClass, segnaletica6)),
  };
  static constexpr FBindingRow Bindings[] = {METRIQUADRI_EVENTS(BOUND_EVENT_BINDING)};
  static constexpr CompactDependencyRow UsedAssets[] = {LoadLater::Plane,
                                                        LoadLater::metriquadri_materiale};
  static constexpr CompactDependencyRow OwnDependencies[] = {
      LoadBefore::BillboardComponent,      LoadLater::S_Actor,
      LoadBefore::StaticMeshComponent,     LoadBefore::SceneComponent,
      LoadBefore::PrimitiveComponent,      LoadBefore::Key,
      LoadLater::KismetMathLibrary,        LoadBefore::Actor,
      LoadBefore::PointerToUberGraphFrame,
  };
};
DEFINE_INTERACTION_CLASS(metriquadri_C)

void metriquadri_C::
    BndEvt__segnaletica2_K2Node_ComponentBoundEvent_1_ComponentOnClickedSignature__DelegateSignature(
        UPrimitiveComponent* TouchedComponent, FKey ButtonPressed) {
  K2Node_ComponentBoundEvent_TouchedComponent = TouchedComponent;
  K2Node_ComponentBoundEvent_ButtonPressed = ButtonPressed;
  // The first click hides the labels; the button is hidden with everything below the root and
  // shown again at once.
  if (FlipFlop(Temp_bool_Variable)) {
    // The second argument carries the change to the attached components. This call has to come
    // before the button is shown: in the reverse order it would hide the button as well.
    if (IsValid(Root)) Root->SetVisibility(false, true);
    if (IsValid(segnaleticabottone)) segnaleticabottone->SetVisibility(true, false);
  } else {
    // Propagation covers the button too, so this branch needs no call of its own for it.
    if (IsValid(Root)) Root->SetVisibility(true, true);
  }
}
