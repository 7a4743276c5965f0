#pragma once
// The day and night switch: the day sublevel is loaded when play begins; each click on the marker
// unloads the version showing and, once that is done, loads the other.

#include "Engine/BillboardComponent.h"
#include "Engine/StaticMeshComponent.h"
#include "Shared/Runtime/ConvertedClass.h"
#include "asset_data/Interazioni/InteractionActor.h"

// The events, bound ones in binding order: kind, handler[, component, event].
#define GIORNOENOTTE_EVENTS(X)                                                                       \
  X(EngineEvent, ReceiveBeginPlay)                                                                   \
  X(ComponentClick,                                                                                  \
    BndEvt__segnelatica_K2Node_ComponentBoundEvent_5_ComponentOnClickedSignature__DelegateSignature, \
    segnaletica, OnClicked)

class giornoenotte_C : public AActor {
  INTERACTION_CLASS_BODY(giornoenotte_C)

  GIORNOENOTTE_EVENTS(DECLARE_BOUND_EVENT)
  // The click (entry 5) and the continuations of its unloads (4: day gone, 1: night gone).
  void ExecuteUbergraph_giornoenotte_0(int32 bpp__EntryPoint__pf);
  // Start of play, whatever the entry.
  void ExecuteUbergraph_giornoenotte_1(int32 bpp__EntryPoint__pf);

  UBillboardComponent* Root = nullptr;
  UStaticMeshComponent* segnaletica = nullptr;
  FName Nome_livello_giorno;
  FName Nome_livello_notte;
  INTERACTION_CLICK_MEMBERS
};
