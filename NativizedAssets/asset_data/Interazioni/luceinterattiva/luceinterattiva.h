/*
 * Declares the lamp actor around a single event list. The list is expanded once in the class to
 * declare the handlers, and again in the source file to record and bind them, so the three cannot
 * drift apart. The handlers work on the component pointers and leave their event arguments in the
 * K2Node members.
 */
#pragma once
// The spotlight of a lamp: off when play begins, switched by its marker; pointing at the marker
// highlights the lamp's mesh.

#include "Engine/BillboardComponent.h"
#include "Engine/SpotLightComponent.h"
#include "Engine/StaticMeshComponent.h"
#include "Shared/Runtime/ConvertedClass.h"
#include "asset_data/Interazioni/InteractionActor.h"

// The events, bound ones in binding order: kind, handler[, component, event].
#define LUCEINTERATTIVA_EVENTS(X)                                                                          \
  X(EngineEvent, ReceiveBeginPlay)                                                                         \
  X(ComponentCursor,                                                                                       \
    BndEvt__Segnaletica_K2Node_ComponentBoundEvent_2_ComponentEndCursorOverSignature__DelegateSignature,   \
    segnaletica, OnEndCursorOver)                                                                          \
  X(ComponentClick,                                                                                        \
    BndEvt__Segnaletica_K2Node_ComponentBoundEvent_0_ComponentOnClickedSignature__DelegateSignature,       \
    segnaletica, OnClicked)                                                                                \
  X(ComponentCursor,                                                                                       \
    BndEvt__segnaletica_K2Node_ComponentBoundEvent_6_ComponentBeginCursorOverSignature__DelegateSignature, \
    segnaletica, OnBeginCursorOver)

class luceinterattiva_C : public AActor {
  INTERACTION_CLASS_BODY(luceinterattiva_C)

  LUCEINTERATTIVA_EVENTS(DECLARE_BOUND_EVENT)

  UBillboardComponent* root = nullptr;
  UStaticMeshComponent* segnaletica = nullptr;
  UStaticMeshComponent* oggetto = nullptr;
  USpotLightComponent* faretto = nullptr;
  // Holds the component from the latest click; the two numbered members below do the same for the
  // cursor events.
  UPrimitiveComponent* K2Node_ComponentBoundEvent_TouchedComponent = nullptr;
  FKey K2Node_ComponentBoundEvent_ButtonPressed;
  // Filled when pointing begins; the member ending in 2 is filled when it ends.
  UPrimitiveComponent* K2Node_ComponentBoundEvent_TouchedComponent_1 = nullptr;
  UPrimitiveComponent* K2Node_ComponentBoundEvent_TouchedComponent_2 = nullptr;
  // Flip-flop state of the click. It must start as false, matching the light that start of play
  // turns off.
  bool Temp_bool_Variable = false;
};
