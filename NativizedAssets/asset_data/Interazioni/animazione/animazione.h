/*
 * Declares the actor and the one event list from which its handlers are declared here and, in the
 * source file, recorded for reflection and bound to components. The list passes each entry to a
 * macro X, so an added entry reaches all three uses. The members hold what must outlast a single
 * call: component pointers, the turn of the door click, the yaw values on their way from timeline
 * to update handler, and the stored event parameters. The component pointers start null and no
 * handler sets them, so the handlers check the ones they use.
 */
#pragma once
// The wardrobe: twelve meshes and two markers. The first marker swings both doors open over
// 1.5 s and shut again, in turn; the second opens the finish panel the placed actor names.

#include "Engine/BillboardComponent.h"
#include "Engine/HitResult.h"
#include "Engine/StaticMeshComponent.h"
#include "Engine/TimelineComponent.h"
#include "Shared/Runtime/ConvertedClass.h"
#include "asset_data/Interazioni/InteractionActor.h"

// The events, bound ones in binding order: kind, handler[, component, event].
#define ANIMAZIONE_EVENTS(X)                                                                                 \
  X(ComponentClick,                                                                                          \
    BndEvt__segnaletica02_K2Node_ComponentBoundEvent_7_ComponentOnClickedSignature__DelegateSignature,       \
    segnaletica02, OnClicked)                                                                                \
  X(ComponentCursor,                                                                                         \
    BndEvt__segnaletica02_K2Node_ComponentBoundEvent_6_ComponentEndCursorOverSignature__DelegateSignature,   \
    segnaletica02, OnEndCursorOver)                                                                          \
  X(ComponentCursor,                                                                                         \
    BndEvt__segnaletica02_K2Node_ComponentBoundEvent_5_ComponentBeginCursorOverSignature__DelegateSignature, \
    segnaletica02, OnBeginCursorOver)                                                                        \
  X(ComponentClick,                                                                                          \
    BndEvt__segnaletica_K2Node_ComponentBoundEvent_2_ComponentOnClickedSignature__DelegateSignature,         \
    segnaletica01, OnClicked)                                                                                \
  X(ComponentCursor,                                                                                         \
    BndEvt__segnelatica_K2Node_ComponentBoundEvent_1_ComponentEndCursorOverSignature__DelegateSignature,     \
    segnaletica01, OnEndCursorOver)                                                                          \
  X(ComponentCursor,                                                                                         \
    BndEvt__segnelatica_K2Node_ComponentBoundEvent_3_ComponentBeginCursorOverSignature__DelegateSignature,   \
    segnaletica01, OnBeginCursorOver)                                                                        \
  X(Handler, Timeline_0__FinishedFunc)                                                                       \
  X(Handler, Timeline_0__UpdateFunc)

// Renaming a member reaches beyond C++ callers: the tables in the source file take offsets and
// reflected names from these identifiers, and the timeline template refers to some of them by
// string.
class animazione_C : public AActor {
  INTERACTION_CLASS_BODY(animazione_C)

  ANIMAZIONE_EVENTS(DECLARE_BOUND_EVENT)

  UBillboardComponent* Root01 = nullptr;
  // Its handlers have names without the 01, two of them in another spelling. The component
  // argument in ANIMAZIONE_EVENTS, not the handler's name, decides which marker an event belongs
  // to.
  UStaticMeshComponent* segnaletica01 = nullptr;
  UStaticMeshComponent* segnaletica02 = nullptr;
  // Turns with a_armadio_cernieradx on track 1, from 0 to -90 degrees.
  UStaticMeshComponent* a_armadio_antadx = nullptr;
  // Turns with a_armadio_cernierasx on track 0, from 0 to 90 degrees.
  UStaticMeshComponent* a_armadio_antasx = nullptr;
  UStaticMeshComponent* a_armadio_asta = nullptr;
  UStaticMeshComponent* a_armadio_cerniera01 = nullptr;
  UStaticMeshComponent* a_armadio_cerniera02 = nullptr;
  UStaticMeshComponent* a_armadio_cerniera03 = nullptr;
  UStaticMeshComponent* a_armadio_cerniera04 = nullptr;
  UStaticMeshComponent* a_armadio_cerniera05 = nullptr;
  UStaticMeshComponent* a_armadio_cerniera06 = nullptr;
  UStaticMeshComponent* a_armadio_cernieradx = nullptr;
  UStaticMeshComponent* a_armadio_cernierasx = nullptr;
  UStaticMeshComponent* a_armadio_struttura = nullptr;
  // "Scegli il Widget": the panel class that segnaletica02 opens; any class can be stored.
  UClass* Scegli_il_Widget = nullptr;
  // Unlike the meshes it has no row in Components; its tracks and length come from the template
  // made at class setup.
  UTimelineComponent* Timeline_0 = nullptr;
  // Yaw of the left door and hinge in degrees, from 0 shut to 90 open. It keeps its last value
  // when play stops.
  float Timeline_0_NewTrack_0_8F90F3F54CB882D2EA0F288DC149A021 = 0;
  // Yaw of the right door and hinge, from 0 shut to -90 open.
  float Timeline_0_NewTrack_1_8F90F3F54CB882D2EA0F288DC149A021 = 0;
  // Tied to the timeline by the template's DirectionPropertyName; no handler of this class reads
  // it.
  ETimelineDirection Timeline_0__Direction_8F90F3F54CB882D2EA0F288DC149A021 =
      ETimelineDirection::Forward;
  // Remembers between clicks on segnaletica01 whether opening or closing is next. It follows the
  // clicks, not the doors: after an opening click the next one closes, even if the doors are still
  // moving.
  bool Temp_bool_Variable = false;
  // The parameters of the six marker events: cursor over and out and click of segnaletica02,
  // then click, cursor out and cursor over of segnaletica01.
  UPrimitiveComponent* K2Node_ComponentBoundEvent_TouchedComponent = nullptr;
  UPrimitiveComponent* K2Node_ComponentBoundEvent_TouchedComponent_1 = nullptr;
  UPrimitiveComponent* K2Node_ComponentBoundEvent_TouchedComponent_2 = nullptr;
  FKey K2Node_ComponentBoundEvent_ButtonPressed;
  UPrimitiveComponent* K2Node_ComponentBoundEvent_TouchedComponent_3 = nullptr;
  FKey K2Node_ComponentBoundEvent_ButtonPressed_1;
  UPrimitiveComponent* K2Node_ComponentBoundEvent_TouchedComponent_4 = nullptr;
  UPrimitiveComponent* K2Node_ComponentBoundEvent_TouchedComponent_5 = nullptr;
  // What the four rotation calls of the update give back.
  FHitResult CallFunc_K2_SetRelativeRotation_SweepHitResult;
  // The first two results belong to the left door and hinge, the last two to the right pair, in
  // the order of the calls.
  FHitResult CallFunc_K2_SetRelativeRotation_SweepHitResult_1;
  FHitResult CallFunc_K2_SetRelativeRotation_SweepHitResult_2;
  FHitResult CallFunc_K2_SetRelativeRotation_SweepHitResult_3;
  InteractionFrame::FHideAllMarkersMembers HideAllMarkersMembers;
};
