/*
 * Builds the class data of an actor with two hinged doors and runs its marker events. Class setup
 * creates a timeline template with two yaw curves and adds the bindings that tie marker events to
 * handlers. A click on segnaletica01 starts Timeline_0 or runs it backwards; as it plays, its
 * track values arrive in two float members, and the update handler turns each door and its hinge
 * to them. A click on segnaletica02 goes to OpenFinishPanel. The parts are joined by name, so the
 * strings given to the template must match the reflected variables and functions.
 */
#include "asset_data/Interazioni/animazione/animazione.h"

#include "Engine/CurveFloat.h"
#include "Shared/Runtime/ActorSupport.h"

using namespace InteractionFrame;

namespace {

// One wardrobe mesh: used asset Mesh, the mesh's own materials, at Location, scale 1.3.
constexpr FComponentRow WardrobeRow(const char* Name, int32 Member, int32 Mesh,
                                    FVector Location = {}) {
  // The scale works about the component's own origin and leaves Location as given: a part at x =
  // 53 stays at 53, while a mesh point 10 units from that origin lands 13 units away.
  return {.Name = Name,
          .Kind = EComponentKind::StaticMesh,
          .Member = Member,
          .Mesh = Mesh,
          .Location = Location,
          .Scale = 1.3f};
}
// A door and its hinge mesh share one of these points, and a relative rotation turns a component
// about its own origin, so the pair swings as one. Moving only one of the two rows would part
// them.
constexpr FVector RightHinge{53, 39, 0};
constexpr FVector LeftHinge{-53, 39, 0};

// The door timeline: two yaw tracks over 1.5 s, each from 0 to its end angle on a cubic curve
// with automatic, flat tangents.
struct FDoorTrack {
  const char* TrackName;
  const char* CurveName;
  // Name of the float member that receives the track's value; Timeline_0__UpdateFunc reads the yaw
  // from there.
  const char* Variable;
  float EndYaw;
};
// Both the timeline's length and the time of the last key, so the doors reach their end angle just
// as the timeline finishes.
constexpr float DoorSeconds = 1.5f;
constexpr FDoorTrack DoorTracks[] = {
    {"NewTrack_0", "CurveFloat_0", "Timeline_0_NewTrack_0_8F90F3F54CB882D2EA0F288DC149A021", 90},
    {"NewTrack_1", "CurveFloat_1", "Timeline_0_NewTrack_1_8F90F3F54CB882D2EA0F288DC149A021", -90},
};

void AddDoorTimeline(UDynamicClass* Class) {
  // Unreal pairs a timeline template with its component variable by name, the variable's name plus
  // _Template, so this string follows from Timeline_0.
  auto* Template = NewObject<UTimelineTemplate>(Class, FName("Timeline_0_Template"),
                                                ComponentTemplateObjectFlags);
  if (!Template) return;
  Template->TimelineLength = DoorSeconds;
  for (const FDoorTrack& Track : DoorTracks) {
    auto* Curve = NewObject<UCurveFloat>(Class, FName(Track.CurveName));
    // A curve that could not be made costs only its own track; the timeline is still registered
    // with the other one.
    if (!Curve) continue;
    // Gives the curve two keys: for NewTrack_1 these are 0 degrees at 0 s and -90 at 1.5 s. The
    // exact comparison with 0 works because the first key is a literal, not a computed time.
    for (const float Key : {0.0f, DoorSeconds}) {
      // The flat cubic eases in and out. At 0.375 s, a quarter of the time, the weight is 3 *
      // 0.0625 - 2 * 0.015625 = 0.15625, so the left yaw is about 14 degrees, where a straight
      // line would give 22.5.
      Curve->FloatCurve.AddKey({.Time = Key,
                                .Value = Key == 0 ? 0.0f : Track.EndYaw,
                                .InterpMode = RCIM_Cubic,
                                .TangentMode = RCTM_Auto});
    }
    Template->FloatTracks.push_back({FName(Track.TrackName), Curve, FName(Track.Variable)});
  }
  // Both handlers are looked up by these strings, which must equal the names in the Handler
  // entries of ANIMAZIONE_EVENTS.
  Template->UpdateFunctionName = FName("Timeline_0__UpdateFunc");
  Template->FinishedFunctionName = FName("Timeline_0__FinishedFunc");
  Template->DirectionPropertyName = FName("Timeline_0__Direction_8F90F3F54CB882D2EA0F288DC149A021");
  Class->Timelines.push_back(Template);
}

// The door or hinge turned to the yaw, when it is valid.
void TurnDoorPart(UStaticMeshComponent* Part, float Yaw, FHitResult& SweepHitResult) {
  // The yaw is set, not added, so updates can repeat or run backwards without drift. The two false
  // arguments turn off sweeping and teleporting, so nothing in the way stops the part. For a part
  // that is not valid, the hit result keeps its old content.
  if (IsValid(Part))
    Part->K2_SetRelativeRotation(FRotator(0, Yaw, 0), false, SweepHitResult, false);
}
}  // namespace

INTERACTION_CLASS_ROWS(animazione_C) {
  static constexpr const char* PackagePath = "/Game/asset_data/Interazioni/animazione/animazione";
  // The same event list also makes the declarations and the bindings, so a new event needs one
  // entry there and a method body here.
  static constexpr ReflectedFunction<ThisClass> Functions[] = {
      ANIMAZIONE_EVENTS(BOUND_EVENT_RECORD)};
  // Reflected names follow the member identifiers unless a string is given, as for "Scegli il
  // Widget", whose spaces no identifier can hold. The long timeline names must stay equal to the
  // strings in DoorTracks and AddDoorTimeline.
  static constexpr std::array Variables = {
      CONVERTED_OBJECT_VARIABLE(Component, Root01, UBillboardComponent),
      CONVERTED_OBJECT_VARIABLE(Component, segnaletica01, UStaticMeshComponent),
      CONVERTED_OBJECT_VARIABLE(Component, segnaletica02, UStaticMeshComponent),
      CONVERTED_OBJECT_VARIABLE(Component, a_armadio_antadx, UStaticMeshComponent),
      CONVERTED_OBJECT_VARIABLE(Component, a_armadio_antasx, UStaticMeshComponent),
      CONVERTED_OBJECT_VARIABLE(Component, a_armadio_asta, UStaticMeshComponent),
      CONVERTED_OBJECT_VARIABLE(Component, a_armadio_cerniera01, UStaticMeshComponent),
      CONVERTED_OBJECT_VARIABLE(Component, a_armadio_cerniera02, UStaticMeshComponent),
      CONVERTED_OBJECT_VARIABLE(Component, a_armadio_cerniera03, UStaticMeshComponent),
      CONVERTED_OBJECT_VARIABLE(Component, a_armadio_cerniera04, UStaticMeshComponent),
      CONVERTED_OBJECT_VARIABLE(Component, a_armadio_cerniera05, UStaticMeshComponent),
      CONVERTED_OBJECT_VARIABLE(Component, a_armadio_cerniera06, UStaticMeshComponent),
      CONVERTED_OBJECT_VARIABLE(Component, a_armadio_cernieradx, UStaticMeshComponent),
      CONVERTED_OBJECT_VARIABLE(Component, a_armadio_cernierasx, UStaticMeshComponent),
      CONVERTED_OBJECT_VARIABLE(Component, a_armadio_struttura, UStaticMeshComponent),
      CONVERTED_NAMED_CLASS_VARIABLE("Scegli il Widget", Setting, Scegli_il_Widget, UObject),
      CONVERTED_OBJECT_VARIABLE(Widget, Timeline_0, UTimelineComponent),
      CONVERTED_FLOAT_VARIABLE(GraphMember, Timeline_0_NewTrack_0_8F90F3F54CB882D2EA0F288DC149A021),
      CONVERTED_FLOAT_VARIABLE(GraphMember, Timeline_0_NewTrack_1_8F90F3F54CB882D2EA0F288DC149A021),
      CONVERTED_NAMED_VALUE_VARIABLE("Timeline_0__Direction_8F90F3F54CB882D2EA0F288DC149A021",
                                     GraphMember, PTC_Byte,
                                     Timeline_0__Direction_8F90F3F54CB882D2EA0F288DC149A021),
      CONVERTED_BOOL_VARIABLE("Temp_bool_Variable", GraphMember, Temp_bool_Variable),
      CONVERTED_OBJECT_VARIABLE(GraphMember, K2Node_ComponentBoundEvent_TouchedComponent,
                                UPrimitiveComponent),
      CONVERTED_OBJECT_VARIABLE(GraphMember, K2Node_ComponentBoundEvent_TouchedComponent_1,
                                UPrimitiveComponent),
      CONVERTED_OBJECT_VARIABLE(GraphMember, K2Node_ComponentBoundEvent_TouchedComponent_2,
                                UPrimitiveComponent),
      CONVERTED_STRUCT_VARIABLE(GraphMember, K2Node_ComponentBoundEvent_ButtonPressed, FKey),
      CONVERTED_OBJECT_VARIABLE(GraphMember, K2Node_ComponentBoundEvent_TouchedComponent_3,
                                UPrimitiveComponent),
      CONVERTED_STRUCT_VARIABLE(GraphMember, K2Node_ComponentBoundEvent_ButtonPressed_1, FKey),
      CONVERTED_OBJECT_VARIABLE(GraphMember, K2Node_ComponentBoundEvent_TouchedComponent_4,
                                UPrimitiveComponent),
      CONVERTED_OBJECT_VARIABLE(GraphMember, K2Node_ComponentBoundEvent_TouchedComponent_5,
                                UPrimitiveComponent),
      CONVERTED_STRUCT_VARIABLE(GraphMember, CallFunc_K2_SetRelativeRotation_SweepHitResult,
                                FHitResult),
      CONVERTED_STRUCT_VARIABLE(GraphMember, CallFunc_K2_SetRelativeRotation_SweepHitResult_1,
                                FHitResult),
      CONVERTED_STRUCT_VARIABLE(GraphMember, CallFunc_K2_SetRelativeRotation_SweepHitResult_2,
                                FHitResult),
      CONVERTED_STRUCT_VARIABLE(GraphMember, CallFunc_K2_SetRelativeRotation_SweepHitResult_3,
                                FHitResult),
      INTERACTION_HIDE_ALL_MARKERS_VARIABLES(HideAllMarkersMembers),
  };
  // The number in a row counts the entries of UsedAssets from 0: 3 is a_armadio_antadx and 14 is
  // a_armadio_struttura, while the markers' 1 and 2 fall on the two materials. Only the doors and
  // their two hinges pass a Location.
  static constexpr FComponentRow Components[] = {
      RootRow("Root01", STRUCT_OFFSET(ThisClass, Root01), false),
      MarkerRow("segnaletica01", STRUCT_OFFSET(ThisClass, segnaletica01), 1),
      MarkerRow("segnaletica02", STRUCT_OFFSET(ThisClass, segnaletica02), 2),
      WardrobeRow("a_armadio_antadx", STRUCT_OFFSET(ThisClass, a_armadio_antadx), 3, RightHinge),
      WardrobeRow("a_armadio_antasx", STRUCT_OFFSET(ThisClass, a_armadio_antasx), 4, LeftHinge),
      WardrobeRow("a_armadio_asta", STRUCT_OFFSET(ThisClass, a_armadio_asta), 5),
      WardrobeRow("a_armadio_cerniera01", STRUCT_OFFSET(ThisClass, a_armadio_cerniera01), 6),
      WardrobeRow("a_armadio_cerniera02", STRUCT_OFFSET(ThisClass, a_armadio_cerniera02), 7),
      WardrobeRow("a_armadio_cerniera03", STRUCT_OFFSET(ThisClass, a_armadio_cerniera03), 8),
      WardrobeRow("a_armadio_cerniera04", STRUCT_OFFSET(ThisClass, a_armadio_cerniera04), 9),
      WardrobeRow("a_armadio_cerniera05", STRUCT_OFFSET(ThisClass, a_armadio_cerniera05), 10),
      WardrobeRow("a_armadio_cerniera06", STRUCT_OFFSET(ThisClass, a_armadio_cerniera06), 11),
      WardrobeRow("a_armadio_cernieradx", STRUCT_OFFSET(ThisClass, a_armadio_cernieradx), 12,
                  RightHinge),
      WardrobeRow("a_armadio_cernierasx", STRUCT_OFFSET(ThisClass, a_armadio_cernierasx), 13,
                  LeftHinge),
      WardrobeRow("a_armadio_struttura", STRUCT_OFFSET(ThisClass, a_armadio_struttura), 14),
  };
  // The two Handler entries name no component or event; the timeline reaches those functions
  // through the names in its template.
  static constexpr FBindingRow Bindings[] = {ANIMAZIONE_EVENTS(BOUND_EVENT_BINDING)};
  // The order is part of the data, because Components refers to these entries by position. An
  // asset inserted in the middle shifts the numbers of those after it; one added at the end does
  // not.
  static constexpr CompactDependencyRow UsedAssets[] = {LoadLater::Plane,
                                                        LoadLater::animazione_materiale,
                                                        LoadLater::cambiomateriale_materiale,
                                                        LoadLater::a_armadio_antadx,
                                                        LoadLater::a_armadio_antasx,
                                                        LoadLater::a_armadio_asta,
                                                        LoadLater::a_armadio_cerniera01,
                                                        LoadLater::a_armadio_cerniera02,
                                                        LoadLater::a_armadio_cerniera03,
                                                        LoadLater::a_armadio_cerniera04,
                                                        LoadLater::a_armadio_cerniera05,
                                                        LoadLater::a_armadio_cerniera06,
                                                        LoadLater::a_armadio_cernieradx,
                                                        LoadLater::a_armadio_cernierasx,
                                                        LoadLater::a_armadio_struttura};
  static constexpr CompactDependencyRow OwnDependencies[] = {
      LoadBefore::BillboardComponent,
      LoadLater::S_Actor,
      LoadBefore::StaticMeshComponent,
      LoadBefore::SceneComponent,
      LoadBefore::PrimitiveComponent,
      LoadBefore::Key,
      LoadBefore::Actor,
      LoadLater::UserWidget,
      LoadBefore::ActorComponent,
      LoadBefore::HitResult,
      LoadLater::KismetMathLibrary,
      LoadBefore::TimelineComponent,
      LoadLater::KismetArrayLibrary,
      LoadLater::WidgetBlueprintLibrary,
      LoadLater::GameplayStatics,
      LoadBefore::PointerToUberGraphFrame,
      LoadBefore::ETimelineDirection,
  };
  static void InitializeClass(UDynamicClass * Class) {
    AddDoorTimeline(Class);
    AddComponentDelegateBinding(Class, Bindings);
  }
};
DEFINE_INTERACTION_CLASS(animazione_C)

// Pointing at either marker only keeps the event's parameter.
void animazione_C::
    BndEvt__segnaletica02_K2Node_ComponentBoundEvent_5_ComponentBeginCursorOverSignature__DelegateSignature(
        UPrimitiveComponent* TouchedComponent) {
  K2Node_ComponentBoundEvent_TouchedComponent = TouchedComponent;
}

void animazione_C::
    BndEvt__segnaletica02_K2Node_ComponentBoundEvent_6_ComponentEndCursorOverSignature__DelegateSignature(
        UPrimitiveComponent* TouchedComponent) {
  K2Node_ComponentBoundEvent_TouchedComponent_1 = TouchedComponent;
}

void animazione_C::
    BndEvt__segnaletica02_K2Node_ComponentBoundEvent_7_ComponentOnClickedSignature__DelegateSignature(
        UPrimitiveComponent* TouchedComponent, FKey ButtonPressed) {
  K2Node_ComponentBoundEvent_TouchedComponent_2 = TouchedComponent;
  K2Node_ComponentBoundEvent_ButtonPressed = ButtonPressed;
  // The panel class is read at the click, so a changed Scegli_il_Widget counts from the next
  // click. HideAllMarkersMembers belongs to this actor, so two actors do not share it.
  OpenFinishPanel(this, Scegli_il_Widget, HideAllMarkersMembers);
}

void animazione_C::
    BndEvt__segnaletica_K2Node_ComponentBoundEvent_2_ComponentOnClickedSignature__DelegateSignature(
        UPrimitiveComponent* TouchedComponent, FKey ButtonPressed) {
  K2Node_ComponentBoundEvent_TouchedComponent_3 = TouchedComponent;
  K2Node_ComponentBoundEvent_ButtonPressed_1 = ButtonPressed;
  // Opening plays forward from where the doors stand; closing jumps to fully open and plays back.
  if (FlipFlop(Temp_bool_Variable)) {
    // FlipFlop has already run by the time Timeline_0 is checked. At normal play rate, a click 0.5
    // s into the closing finds the timeline at 1.0 s, so opening again takes only the remaining
    // 0.5 s.
    if (IsValid(Timeline_0)) Timeline_0->Play();
  } else {
    // A click 0.5 s into the opening sends the doors to 90 and -90 degrees first, and shutting
    // then takes the full 1.5 s.
    if (IsValid(Timeline_0)) Timeline_0->ReverseFromEnd();
  }
}

void animazione_C::
    BndEvt__segnelatica_K2Node_ComponentBoundEvent_1_ComponentEndCursorOverSignature__DelegateSignature(
        UPrimitiveComponent* TouchedComponent) {
  K2Node_ComponentBoundEvent_TouchedComponent_4 = TouchedComponent;
}

void animazione_C::
    BndEvt__segnelatica_K2Node_ComponentBoundEvent_3_ComponentBeginCursorOverSignature__DelegateSignature(
        UPrimitiveComponent* TouchedComponent) {
  K2Node_ComponentBoundEvent_TouchedComponent_5 = TouchedComponent;
}

// Empty but still needed: the template names it as its finished function, and ANIMAZIONE_EVENTS
// declares and records it.
void animazione_C::Timeline_0__FinishedFunc() {}

// The timeline writes the track values before it calls this, so the members read here belong to
// the current step. Opening and closing share this code, since only the values differ.
void animazione_C::Timeline_0__UpdateFunc() {
  const float LeftYaw = Timeline_0_NewTrack_0_8F90F3F54CB882D2EA0F288DC149A021;
  TurnDoorPart(a_armadio_antasx, LeftYaw, CallFunc_K2_SetRelativeRotation_SweepHitResult);
  TurnDoorPart(a_armadio_cernierasx, LeftYaw, CallFunc_K2_SetRelativeRotation_SweepHitResult_1);
  const float RightYaw = Timeline_0_NewTrack_1_8F90F3F54CB882D2EA0F288DC149A021;
  TurnDoorPart(a_armadio_antadx, RightYaw, CallFunc_K2_SetRelativeRotation_SweepHitResult_2);
  TurnDoorPart(a_armadio_cernieradx, RightYaw, CallFunc_K2_SetRelativeRotation_SweepHitResult_3);
}
