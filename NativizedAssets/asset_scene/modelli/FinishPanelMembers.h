#pragma once
// The reflected event-graph temporaries of the finish panels: one set of ten per looping action
// (the close and every finish button), each member numbered through the class within its name
// family, and which set of the panel holds which numbers.

#include <array>
#include <cstddef>
#include <utility>

#include "Engine/Actor.h"
#include "Engine/StaticMeshComponent.h"
#include "Shared/Runtime/ConvertedClass.h"
#include "asset_scene/modelli/FinishPanelTable.h"
#include "asset_scene/modelli/FinishPanelWidget.h"

namespace FinishPanelMembers {

using namespace ConvertedClass;

// The sets of a family: the close (set 0), then one per finish button of the family.
constexpr size_t SetCount(EFinishPanelFamily Family) {
  return Family == EFinishPanelFamily::ThreeGroup ? 26 : 21;
}

// The places of one set, each holding the number of its member in its name family (0 is the bare
// name). The two lists share a number, and so do the cast result and its flag.
enum ESetPlace : size_t {
  Lists,
  Cast,
  ActorItem,
  ComponentItem,
  ActorCounter,
  ComponentCounter,
  ActorIndex,
  ComponentIndex,
  PlaceCount
};
using FSetNumbers = std::array<int32, PlaceCount>;

// The numbers of CallFunc_Array_Get_Item that hold the current actor, ascending; the others
// hold the current component.
inline constexpr int32 ThreeGroupActorItems[] = {0,  2,  3,  5,  6,  9,  10, 13, 15,
                                                 17, 18, 21, 23, 26, 28, 30, 32, 33,
                                                 36, 37, 40, 42, 44, 46, 48, 50};
inline constexpr int32 TwoGroupActorItems[] = {0,  2,  3,  4,  7,  8,  11, 13, 16, 18, 20,
                                               22, 24, 26, 28, 30, 32, 33, 36, 37, 40};

constexpr bool HoldsActor(EFinishPanelFamily Family, int32 ItemNumber) {
  if (Family == EFinishPanelFamily::ThreeGroup) {
    for (int32 Number : ThreeGroupActorItems) {
      if (Number == ItemNumber) return true;
    }
    return false;
  }
  for (int32 Number : TwoGroupActorItems) {
    if (Number == ItemNumber) return true;
  }
  return false;
}

// The places among which a place's numbers are dealt: the two counters share one family, the
// two indices another; an item keeps its kind.
constexpr bool SharesFamily(size_t A, size_t B) {
  auto Family = [](size_t Place) -> size_t {
    if (Place == ComponentCounter) return ActorCounter;
    if (Place == ComponentIndex) return ActorIndex;
    return Place;
  };
  return Family(A) == Family(B);
}

// Gives Set the wanted numbers, each swapped with the place of the same family that held it.
template <size_t Count>
constexpr void PinSet(std::array<FSetNumbers, Count>& Sets, size_t Set, const FSetNumbers& Wanted) {
  for (size_t Place = 0; Place < PlaceCount; ++Place) {
    bool bFound = false;
    for (size_t Other = 0; Other < Count && !bFound; ++Other) {
      for (size_t OtherPlace = 0; OtherPlace < PlaceCount && !bFound; ++OtherPlace) {
        if (SharesFamily(Place, OtherPlace) && Sets[Other][OtherPlace] == Wanted[Place]) {
          std::swap(Sets[Other][OtherPlace], Sets[Set][Place]);
          bFound = true;
        }
      }
    }
  }
}

// Set s takes the s-th number of each family (the s-th actor and component items, counters and
// indices 2s and 2s + 1); in the three-group panels the first finish button holds the numbers
// that the chair panel names for it.
template <EFinishPanelFamily Family>
constexpr auto MakeSetNumbers() {
  constexpr size_t Count = SetCount(Family);
  std::array<FSetNumbers, Count> Sets{};
  int32 NextActorItem = 0;
  int32 NextComponentItem = 0;
  for (size_t Set = 0; Set < Count; ++Set) {
    const int32 Number = int32(Set);
    while (!HoldsActor(Family, NextActorItem)) ++NextActorItem;
    while (HoldsActor(Family, NextComponentItem)) ++NextComponentItem;
    Sets[Set] = {Number,     Number,         NextActorItem++, NextComponentItem++,
                 2 * Number, 2 * Number + 1, 2 * Number,      2 * Number + 1};
  }
  if constexpr (Family == EFinishPanelFamily::ThreeGroup) {
    PinSet(Sets, 1, {1, 12, 2, 25, 3, 50, 5, 51});
  }
  return Sets;
}

template <EFinishPanelFamily Family>
inline constexpr auto SetNumbers = MakeSetNumbers<Family>();

// The set that holds Number at Place (or its family's other place), and at which place.
template <EFinishPanelFamily Family>
constexpr std::pair<size_t, size_t> FindNumber(size_t Place, int32 Number) {
  for (size_t Set = 0; Set < SetNumbers<Family>.size(); ++Set) {
    for (size_t Other = 0; Other < PlaceCount; ++Other) {
      if (SharesFamily(Place, Other) && SetNumbers<Family>[Set][Other] == Number) {
        return {Set, Other};
      }
    }
  }
  return {0, Place};
}

inline constexpr auto OutActorsNames =
    MakeNumberedNames<26>("CallFunc_GetAllActorsWithTag_OutActors");
inline constexpr auto ComponentsNames =
    MakeNumberedNames<26>("CallFunc_GetComponentsByTag_ReturnValue");
inline constexpr auto ItemNames = MakeNumberedNames<52>("CallFunc_Array_Get_Item");
inline constexpr auto CastNames =
    MakeNumberedNames<26>("K2Node_DynamicCast_AsStatic_Mesh_Component");
inline constexpr auto SuccessNames = MakeNumberedNames<26>("K2Node_DynamicCast_bSuccess");
inline constexpr auto CounterNames = MakeNumberedNames<52>("Temp_int_Loop_Counter_Variable");
inline constexpr auto IndexNames = MakeNumberedNames<52>("Temp_int_Array_Index_Variable");

// Byte position of a member of set Set of the panel.
constexpr int32 SetMemberOffset(size_t Set, int32 MemberOffset) {
  return STRUCT_OFFSET(UFinishPanelWidget, LoopMembers) +
         int32(Set * sizeof(FTaggedMeshPassMembers)) + MemberOffset;
}

constexpr int32 PlaceOffset(size_t Place) {
  switch (Place) {
    case ActorItem:
      return STRUCT_OFFSET(FTaggedMeshPassMembers, CallFunc_Array_Get_Item);
    case ComponentItem:
      return STRUCT_OFFSET(FTaggedMeshPassMembers, CallFunc_Array_Get_Item_1);
    case ActorCounter:
      return STRUCT_OFFSET(FTaggedMeshPassMembers, Temp_int_Loop_Counter_Variable);
    case ComponentCounter:
      return STRUCT_OFFSET(FTaggedMeshPassMembers, Temp_int_Loop_Counter_Variable_1);
    case ActorIndex:
      return STRUCT_OFFSET(FTaggedMeshPassMembers, Temp_int_Array_Index_Variable);
    case ComponentIndex:
      return STRUCT_OFFSET(FTaggedMeshPassMembers, Temp_int_Array_Index_Variable_1);
    default:
      return 0;
  }
}

inline constexpr size_t SuccessOffset =
    size_t(STRUCT_OFFSET(UFinishPanelWidget, LoopMembers)) +
    size_t(STRUCT_OFFSET(FTaggedMeshPassMembers, K2Node_DynamicCast_bSuccess));

// The set routines of the sets' cast flags.
template <size_t... Set>
constexpr std::array<void (*)(void*), sizeof...(Set)> MakeSuccessSetters(
    std::index_sequence<Set...>) {
  return {&SetBoolMember<SuccessOffset + Set * sizeof(FTaggedMeshPassMembers)>...};
}
inline constexpr auto SuccessSetters = MakeSuccessSetters(std::make_index_sequence<26>());

// The records of the temporaries of class T of Family, in declaration order: the actor lists,
// the component lists (each list followed by its element's record), the items, the cast results,
// their flags, the loop counters, the indices and the two hover colours.
template <typename T, EFinishPanelFamily Family>
constexpr auto MakeTemporaryRecords() {
  constexpr size_t Sets = SetCount(Family);
  // The two-group panels reflect their component references as instanced references.
  constexpr uint64 ComponentFlags = Family == EFinishPanelFamily::TwoGroup
                                        ? PropertyFlagSet::GraphComponent
                                        : PropertyFlagSet::GraphMember;
  constexpr uint64 Flags = PropertyFlagSet::GraphMember;
  std::array<ReflectedPropertyRecord, 12 * Sets + 2> Records{};
  size_t Next = 0;
  for (size_t Number = 0; Number < Sets; ++Number) {
    const size_t Set = FindNumber<Family>(Lists, int32(Number)).first;
    Records[Next++] = ArrayRecord<AActor*>(
        OutActorsNames[Number], Flags,
        SetMemberOffset(
            Set, STRUCT_OFFSET(FTaggedMeshPassMembers, CallFunc_GetAllActorsWithTag_OutActors)));
    Records[Next++] = ObjectElementRecord(OutActorsNames[Number], &AActor::StaticClass);
  }
  for (size_t Number = 0; Number < Sets; ++Number) {
    const size_t Set = FindNumber<Family>(Lists, int32(Number)).first;
    Records[Next++] = ArrayRecord<UActorComponent*>(
        ComponentsNames[Number], Flags,
        SetMemberOffset(
            Set, STRUCT_OFFSET(FTaggedMeshPassMembers, CallFunc_GetComponentsByTag_ReturnValue)));
    Records[Next++] = ObjectElementRecord(ComponentsNames[Number], &UActorComponent::StaticClass);
  }
  for (size_t Number = 0; Number < 2 * Sets; ++Number) {
    const bool bActor = HoldsActor(Family, int32(Number));
    const auto [Set, Place] = FindNumber<Family>(bActor ? ActorItem : ComponentItem, int32(Number));
    Records[Next++] =
        bActor
            ? ObjectRecord(ItemNames[Number], Flags, SetMemberOffset(Set, PlaceOffset(Place)),
                           &AActor::StaticClass)
            : ObjectRecord(ItemNames[Number], ComponentFlags,
                           SetMemberOffset(Set, PlaceOffset(Place)), &UActorComponent::StaticClass);
  }
  for (size_t Number = 0; Number < Sets; ++Number) {
    const size_t Set = FindNumber<Family>(Cast, int32(Number)).first;
    Records[Next++] = ObjectRecord(
        CastNames[Number], ComponentFlags,
        SetMemberOffset(
            Set, STRUCT_OFFSET(FTaggedMeshPassMembers, K2Node_DynamicCast_AsStatic_Mesh_Component)),
        &UStaticMeshComponent::StaticClass);
  }
  for (size_t Number = 0; Number < Sets; ++Number) {
    const size_t Set = FindNumber<Family>(Cast, int32(Number)).first;
    Records[Next++] = BoolRecord(SuccessNames[Number], Flags, sizeof(T), SuccessSetters[Set]);
  }
  for (const auto& [Place, Names] : {std::pair{size_t(ActorCounter), &CounterNames},
                                     std::pair{size_t(ActorIndex), &IndexNames}}) {
    for (size_t Number = 0; Number < 2 * Sets; ++Number) {
      const auto [Set, Found] = FindNumber<Family>(Place, int32(Number));
      Records[Next++] =
          ValueRecord((*Names)[Number], Flags, PTC_Int, SetMemberOffset(Set, PlaceOffset(Found)));
    }
  }
  for (size_t Colour = 0; Colour < 2; ++Colour) {
    Records[Next++] = StructRecord(SlateColorMemberNames[Colour], Flags,
                                   STRUCT_OFFSET(UFinishPanelWidget, MakeStructSlateColors) +
                                       int32(Colour * sizeof(FSlateColor)),
                                   &FSlateColor::StaticStruct);
  }
  return Records;
}

}  // namespace FinishPanelMembers
