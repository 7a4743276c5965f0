#pragma once
// One pass over the static meshes that carry a component tag on every actor tagged
// "interazione": the markers' hide and show (a marker's click opening a panel, the panel's
// close) and the panels' finish action all walk the scene this way, looking it up again by tags
// each time.

#include "CoreUObject/Name.h"
#include "Engine/Actor.h"
#include "Engine/GameplayStatics.h"
#include "Engine/StaticMeshComponent.h"
#include "Shared/Runtime/EventGraph.h"

// The tags the scene is walked by: every actor that takes part carries "interazione", each of
// its markers "segnaletica".
inline constexpr const char* InteractionTagName = "interazione";
inline constexpr const char* MarkerTagName = "segnaletica";

// The event-graph temporaries of one pass, kept by the class that runs it.
struct FTaggedMeshPassMembers {
  TArray<AActor*> CallFunc_GetAllActorsWithTag_OutActors;
  TArray<UActorComponent*> CallFunc_GetComponentsByTag_ReturnValue;
  int32 Temp_int_Loop_Counter_Variable = 0;
  int32 Temp_int_Array_Index_Variable = 0;
  int32 Temp_int_Loop_Counter_Variable_1 = 0;
  int32 Temp_int_Array_Index_Variable_1 = 0;
  AActor* CallFunc_Array_Get_Item = nullptr;
  UActorComponent* CallFunc_Array_Get_Item_1 = nullptr;
  UStaticMeshComponent* K2Node_DynamicCast_AsStatic_Mesh_Component = nullptr;
  bool K2Node_DynamicCast_bSuccess = false;
};

// Reads the current actor again and, when it is valid, fetches its components tagged Tag again,
// as the graph does before each test and each step of the inner loop. The list is refilled in
// its own buffer, so the refetch allocates nothing once it has held the actor's components.
inline void FetchTaggedComponents(FTaggedMeshPassMembers& Pass, FName Tag) {
  GetArrayItemChecked(Pass.CallFunc_GetAllActorsWithTag_OutActors,
                      Pass.Temp_int_Array_Index_Variable, Pass.CallFunc_Array_Get_Item);
  if (IsValid(Pass.CallFunc_Array_Get_Item)) {
    Pass.CallFunc_Array_Get_Item->GetComponentsByTag(UActorComponent::StaticClass(), Tag,
                                                     Pass.CallFunc_GetComponentsByTag_ReturnValue);
  } else {
    // An actor that is gone has no components: the previous actor's are not visited again.
    Pass.CallFunc_GetComponentsByTag_ReturnValue.clear();
  }
}

// Visits every valid static mesh tagged Tag of every valid actor tagged "interazione" in the
// context's world. The actors are asked for once per pass; the loop bounds are read at every
// test, and the current actor's components are fetched again at every test and every step (the
// step's fetch, which follows the test's with nothing in between, is the test's). The members
// keep the last pass's values.
template <typename TVisit>
void ForEachTaggedMesh(const UObject* WorldContext, FTaggedMeshPassMembers& Pass, FName Tag,
                       TVisit&& Visit) {
  static const FName Interazione(InteractionTagName);
  GameplayStatics::GetAllActorsWithTag(WorldContext, Interazione,
                                       Pass.CallFunc_GetAllActorsWithTag_OutActors);
  Pass.Temp_int_Loop_Counter_Variable = 0;
  Pass.Temp_int_Array_Index_Variable = 0;
  while (Pass.Temp_int_Loop_Counter_Variable <
         int32(Pass.CallFunc_GetAllActorsWithTag_OutActors.size())) {
    Pass.Temp_int_Array_Index_Variable = Pass.Temp_int_Loop_Counter_Variable;
    Pass.Temp_int_Loop_Counter_Variable_1 = 0;
    Pass.Temp_int_Array_Index_Variable_1 = 0;
    while (true) {
      FetchTaggedComponents(Pass, Tag);
      if (Pass.Temp_int_Loop_Counter_Variable_1 >=
          int32(Pass.CallFunc_GetComponentsByTag_ReturnValue.size())) {
        break;
      }
      Pass.Temp_int_Array_Index_Variable_1 = Pass.Temp_int_Loop_Counter_Variable_1;
      // The step's fetch would read the same actor and components as the test's just before it:
      // nothing runs between them, so the members already hold what it would write.
      GetArrayItemChecked(Pass.CallFunc_GetComponentsByTag_ReturnValue,
                          Pass.Temp_int_Array_Index_Variable_1, Pass.CallFunc_Array_Get_Item_1);
      GraphCast(Pass.CallFunc_Array_Get_Item_1, Pass.K2Node_DynamicCast_AsStatic_Mesh_Component,
                Pass.K2Node_DynamicCast_bSuccess);
      if (IsValid(Pass.K2Node_DynamicCast_AsStatic_Mesh_Component)) {
        Visit(*Pass.K2Node_DynamicCast_AsStatic_Mesh_Component);
      }
      ++Pass.Temp_int_Loop_Counter_Variable_1;
    }
    ++Pass.Temp_int_Loop_Counter_Variable;
  }
}

// Hides every marker of every interaction actor in the context's world and turns its collision
// off; only each marker's own flag changes.
void HideAllMarkers(const UObject* Context, FTaggedMeshPassMembers& Pass);
// Shows every marker again, its collision back on.
void ShowAllMarkers(const UObject* Context, FTaggedMeshPassMembers& Pass);
