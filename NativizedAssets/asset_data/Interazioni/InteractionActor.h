#pragma once
// The frame of the room's interaction actors: each class states its components, its marker
// bindings and its event members as rows, and its handlers run over the steps shared here (the
// flip-flop toggle, outlining a pointed marker's object, hiding every marker, opening a finish
// panel, starting a video with its sound).

#include <optional>
#include <span>

#include "Engine/Actor.h"
#include "Engine/StaticMeshComponent.h"
#include "Shared/Runtime/AssetDependencyNames.h"
#include "Shared/Runtime/BoundEvents.h"
#include "Shared/Runtime/ComponentBindings.h"
#include "Shared/Runtime/ConvertedClass.h"
#include "Shared/Runtime/TaggedMeshPass.h"

class UDynamicClass;
class UFileMediaSource;
class UMediaPlayer;
class UMediaSoundComponent;

namespace InteractionFrame {

// What a component row makes.
enum class EComponentKind : uint8 { Billboard, StaticMesh, SpotLight, Audio, MediaSound };

// A used-asset position that sets nothing, and the one that gives the mesh one empty override
// entry (the slot then shows the mesh's own material).
inline constexpr int32 NoAsset = -1;
inline constexpr int32 EmptyOverride = -2;

// One component that a class's constructor makes, in creation order; the first row is the root,
// every other row is attached to it (relative transform kept, no socket, no welding).
struct FComponentRow {
  const char* Name;
  EComponentKind Kind;
  // Byte position of the class's member that holds the component.
  int32 Member;
  // Positions in the class's used-asset list.
  int32 Mesh = NoAsset;
  int32 Material = NoAsset;
  // Applied with overlap update on; none keeps the engine's default collision.
  const char* CollisionProfile = nullptr;
  const char* Tag = nullptr;
  bool bCastShadow = true;
  std::optional<EComponentMobility> Mobility;
  bool bCanEverAffectNavigation = true;
  bool bVisible = true;
  FVector Location;
  float Scale = 1.0f;
};

// The root billboard: hidden unless the class leaves it at the default, never affecting
// navigation.
constexpr FComponentRow RootRow(const char* Name, int32 Member, bool bHidden = true) {
  return {.Name = Name,
          .Kind = EComponentKind::Billboard,
          .Member = Member,
          .bCanEverAffectNavigation = false,
          .bVisible = !bHidden};
}

// The marker template: the plane (used asset 0) wearing one material, no shadow, collision
// "IgnoreOnlyPawn", tagged "segnaletica".
constexpr FComponentRow MarkerRow(const char* Name, int32 Member, int32 Material = 1) {
  return {.Name = Name,
          .Kind = EComponentKind::StaticMesh,
          .Member = Member,
          .Mesh = 0,
          .Material = Material,
          .CollisionProfile = "IgnoreOnlyPawn",
          .Tag = MarkerTagName,
          .bCastShadow = false};
}

// A component that the class makes and leaves to the level, apart from navigation.
constexpr FComponentRow PlainRow(const char* Name, EComponentKind Kind, int32 Member) {
  return {.Name = Name,
          .Kind = Kind,
          .Member = Member,
          .bCanEverAffectNavigation = Kind == EComponentKind::StaticMesh};
}

// One entry of the class's "ComponentDelegateBinding_1".
using FBindingRow = FComponentBindingRow;

// The actor settings every interaction class makes, then its components from the rows, with
// meshes and materials taken from the class's used-asset list by position.
void ConstructActor(AActor& Actor, std::span<const FComponentRow> Rows, bool bInteractionTag);
// The post-load step: the Actor base step, then each component member that is set is marked as
// created natively.
void MarkComponentsNative(AActor& Actor, std::span<const FComponentRow> Rows,
                          FObjectInstancingGraph* OuterInstanceGraph);

// The flip-flop on the bool member State: stores its negation and tells whether the first branch
// runs (the state was false: the first, third, fifth... call).
inline bool FlipFlop(bool& State) {
  const bool bWasSet = State;
  State = !bWasSet;
  return !bWasSet;
}

// Pointing at a marker or away from it: keeps the event's parameter in the member Kept, then
// outlines the marker's Object (bOutline) or clears its outline, when it is set.
inline void KeepPointingAndOutline(UPrimitiveComponent*& Kept,
                                   UPrimitiveComponent* TouchedComponent,
                                   UStaticMeshComponent* Object, bool bOutline) {
  Kept = TouchedComponent;
  if (IsValid(Object)) Object->SetRenderCustomDepth(bOutline);
}

// The working members of HideAllMarkers, kept by the classes whose click opens a panel.
using FHideAllMarkersMembers = FTaggedMeshPassMembers;

// The markers' hide, kept under the frame's name for the classes that run it.
using ::HideAllMarkers;

// Creates a widget of the panel class for the opener's world with no owning player and adds it
// to the viewport at z-order 0; then, only when a panel was added, hides every marker. A class
// that is unset or no user widget shows nothing and leaves the markers clickable.
void OpenFinishPanel(AActor* Opener, UClass* PanelClass, FHideAllMarkersMembers& Members);

// Starts the Sound and opens the Source in the Player, each when its object is valid.
void StartVideo(UMediaSoundComponent* Sound, UMediaPlayer* Player, UFileMediaSource* Source);

// The rows an interaction class does not declare: the "interazione" tag, no bindings, and an
// initialiser that makes the binding object from the class's binding rows. A class that adds
// templates declares its own InitializeClass and calls this one.
template <typename T>
struct InteractionRows : ConvertedClass::DefaultRows<T> {
  static constexpr bool bInteractionTag = true;
  static constexpr std::array<FComponentBindingRow, 0> Bindings{};
  static void InitializeClass(UDynamicClass* Class) {
    AddComponentDelegateBinding(Class, ConvertedClass::Rows<T>::Bindings);
  }
};

}  // namespace InteractionFrame

// The records of a class's HideAllMarkers members held in its member Frame: the working lists
// (each with its element's record), the counters and indices, the items and the cast.
#define INTERACTION_HIDE_ALL_MARKERS_VARIABLES(Frame)                                            \
  CONVERTED_NAMED_OBJECT_ARRAY_VARIABLE("CallFunc_GetAllActorsWithTag_OutActors", GraphMember,   \
                                        Frame.CallFunc_GetAllActorsWithTag_OutActors, AActor),   \
      CONVERTED_NAMED_OBJECT_ARRAY_VARIABLE(                                                     \
          "CallFunc_GetComponentsByTag_ReturnValue", GraphMember,                                \
          Frame.CallFunc_GetComponentsByTag_ReturnValue, UActorComponent),                       \
      CONVERTED_NAMED_VALUE_VARIABLE("Temp_int_Loop_Counter_Variable", GraphMember, PTC_Int,     \
                                     Frame.Temp_int_Loop_Counter_Variable),                      \
      CONVERTED_NAMED_VALUE_VARIABLE("Temp_int_Array_Index_Variable", GraphMember, PTC_Int,      \
                                     Frame.Temp_int_Array_Index_Variable),                       \
      CONVERTED_NAMED_VALUE_VARIABLE("Temp_int_Loop_Counter_Variable_1", GraphMember, PTC_Int,   \
                                     Frame.Temp_int_Loop_Counter_Variable_1),                    \
      CONVERTED_NAMED_VALUE_VARIABLE("Temp_int_Array_Index_Variable_1", GraphMember, PTC_Int,    \
                                     Frame.Temp_int_Array_Index_Variable_1),                     \
      CONVERTED_NAMED_OBJECT_VARIABLE("CallFunc_Array_Get_Item", GraphMember,                    \
                                      Frame.CallFunc_Array_Get_Item, AActor),                    \
      CONVERTED_NAMED_OBJECT_VARIABLE("CallFunc_Array_Get_Item_1", GraphMember,                  \
                                      Frame.CallFunc_Array_Get_Item_1, UActorComponent),         \
      CONVERTED_NAMED_OBJECT_VARIABLE("K2Node_DynamicCast_AsStatic_Mesh_Component", GraphMember, \
                                      Frame.K2Node_DynamicCast_AsStatic_Mesh_Component,          \
                                      UStaticMeshComponent),                                     \
      CONVERTED_BOOL_VARIABLE("K2Node_DynamicCast_bSuccess", GraphMember,                        \
                              Frame.K2Node_DynamicCast_bSuccess)

// The members of a marker's click in the classes with one click event and a flip-flop.
#define INTERACTION_CLICK_MEMBERS                                             \
  UPrimitiveComponent* K2Node_ComponentBoundEvent_TouchedComponent = nullptr; \
  FKey K2Node_ComponentBoundEvent_ButtonPressed;                              \
  bool Temp_bool_Variable = false;
// Their records.
#define INTERACTION_CLICK_VARIABLES                                                           \
  CONVERTED_OBJECT_VARIABLE(GraphMember, K2Node_ComponentBoundEvent_TouchedComponent,         \
                            UPrimitiveComponent),                                             \
      CONVERTED_STRUCT_VARIABLE(GraphMember, K2Node_ComponentBoundEvent_ButtonPressed, FKey), \
      CONVERTED_BOOL_VARIABLE("Temp_bool_Variable", GraphMember, Temp_bool_Variable)

// The routines of an interaction class over its rows: the constructor that makes its components
// and the post-load step.
#define INTERACTION_CLASS_BODY(TClass) \
  CONVERTED_CLASS_BODY(TClass, AActor) \
 public:                               \
  TClass();                            \
  void PostLoadSubobjects(FObjectInstancingGraph* OuterInstanceGraph) override;
// Opens the class's rows over the interaction defaults.
#define INTERACTION_CLASS_ROWS(TClass) \
  CONVERTED_CLASS_ROWS_FROM(TClass, InteractionFrame::InteractionRows<TClass>)
// Generates the class's descriptor and routines from its rows; after INTERACTION_CLASS_ROWS.
#define DEFINE_INTERACTION_CLASS(TClass)                                                    \
  DEFINE_CONVERTED_CLASS(TClass)                                                            \
  TClass::TClass() {                                                                        \
    using TRows = ConvertedClass::Rows<TClass>;                                             \
    InteractionFrame::ConstructActor(*this, TRows::Components, TRows::bInteractionTag);     \
  }                                                                                         \
  void TClass::PostLoadSubobjects(FObjectInstancingGraph* OuterInstanceGraph) {             \
    InteractionFrame::MarkComponentsNative(*this, ConvertedClass::Rows<TClass>::Components, \
                                           OuterInstanceGraph);                             \
  }
