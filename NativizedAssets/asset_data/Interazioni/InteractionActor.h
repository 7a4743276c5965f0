#pragma once
// The frame of the room's interaction actors: each class states its components, its marker
// bindings and its event members as rows, and its handlers run over the steps shared here (the
// flip-flop toggle, hiding every marker, opening a finish panel).

#include <optional>
#include <span>

#include "Engine/Actor.h"
#include "Engine/StaticMeshComponent.h"
#include "Shared/Runtime/ComponentBindings.h"
#include "Shared/Runtime/DependencyLists.h"
#include "Shared/Runtime/TaggedMeshPass.h"

class UDynamicClass;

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
          .Tag = "segnaletica",
          .bCastShadow = false};
}

// A component that the class makes and leaves to the level, apart from navigation.
constexpr FComponentRow PlainRow(const char* Name, EComponentKind Kind, int32 Member) {
  return {.Name = Name,
          .Kind = Kind,
          .Member = Member,
          .bCanEverAffectNavigation = Kind == EComponentKind::StaticMesh};
}

// The dependency rows the interaction classes list, by what they name: types of the class's
// members and its base load before the class (0x01), the rest may come later (0x02).
namespace Dependency {
inline constexpr CompactDependencyRow UserWidget{1, 0x02};
inline constexpr CompactDependencyRow SceneComponent{8, 0x01};
inline constexpr CompactDependencyRow StaticMeshComponent{9, 0x01};
inline constexpr CompactDependencyRow Actor{11, 0x01};
inline constexpr CompactDependencyRow HitResult{12, 0x01};
inline constexpr CompactDependencyRow KismetMathLibrary{16, 0x02};
inline constexpr CompactDependencyRow GameplayStatics{31, 0x02};
inline constexpr CompactDependencyRow LatentActionInfo{35, 0x02};
inline constexpr CompactDependencyRow PointerToUberGraphFrame{38, 0x01};
inline constexpr CompactDependencyRow WidgetBlueprintLibrary{40, 0x02};
inline constexpr CompactDependencyRow ActorComponent{82, 0x01};
inline constexpr CompactDependencyRow KismetArrayLibrary{83, 0x02};
inline constexpr CompactDependencyRow BillboardComponent{116, 0x01};
inline constexpr CompactDependencyRow ActorSprite{117, 0x02};
inline constexpr CompactDependencyRow MediaSoundComponent{118, 0x01};
inline constexpr CompactDependencyRow MasterSoundClass{119, 0x02};
inline constexpr CompactDependencyRow MediaPlayer{120, 0x01};
inline constexpr CompactDependencyRow SynthComponent{121, 0x02};
inline constexpr CompactDependencyRow FileMediaSource{122, 0x01};
inline constexpr CompactDependencyRow PrimitiveComponent{124, 0x01};
inline constexpr CompactDependencyRow Key{125, 0x01};
inline constexpr CompactDependencyRow TimelineComponent{140, 0x01};
inline constexpr CompactDependencyRow TimelineDirection{141, 0x01};
inline constexpr CompactDependencyRow AudioComponent{144, 0x01};
inline constexpr CompactDependencyRow SpotLightComponent{147, 0x01};
// A used asset: a content object the class's code reads by position.
constexpr CompactDependencyRow UsedAsset(int16_t TableIndex) {
  return {TableIndex, 0x02};
}
inline constexpr CompactDependencyRow Plane = UsedAsset(114);
inline constexpr CompactDependencyRow BasicShapeMaterial = UsedAsset(115);
}  // namespace Dependency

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

// The working members of HideAllMarkers, kept by the classes whose click opens a panel.
using FHideAllMarkersMembers = FTaggedMeshPassMembers;

// Hides every static-mesh component tagged "segnaletica" of every actor tagged "interazione" in
// the context's world and turns its collision off; only each marker's own flag changes.
void HideAllMarkers(const UObject* Context, FHideAllMarkersMembers& Members);

// Creates a widget of the panel class for the opener's world with no owning player and adds it
// to the viewport at z-order 0; then, only when a panel was added, hides every marker. A class
// that is unset or no user widget shows nothing and leaves the markers clickable.
void OpenFinishPanel(AActor* Opener, UClass* PanelClass, FHideAllMarkersMembers& Members);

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

// The post-load step of an interaction class over its component rows; declared by the class.
#define DEFINE_INTERACTION_POST_LOAD(TClass)                                                \
  void TClass::PostLoadSubobjects(FObjectInstancingGraph* OuterInstanceGraph) {             \
    InteractionFrame::MarkComponentsNative(*this, ConvertedClass::Rows<TClass>::Components, \
                                           OuterInstanceGraph);                             \
  }
