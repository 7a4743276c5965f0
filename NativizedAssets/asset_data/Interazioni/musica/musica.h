#pragma once
// The room's music: playing from its start when play begins; its marker stops it and starts it
// again from the start, in turn.

#include "Engine/AudioComponent.h"
#include "Engine/BillboardComponent.h"
#include "Engine/StaticMeshComponent.h"
#include "Shared/Runtime/ConvertedClass.h"
#include "asset_data/Interazioni/InteractionActor.h"

// The events, bound ones in binding order: kind, handler[, component, event].
#define MUSICA_EVENTS(X)                                                                             \
  X(EngineEvent, ReceiveBeginPlay)                                                                   \
  X(ComponentClick,                                                                                  \
    BndEvt__segnaletica_K2Node_ComponentBoundEvent_0_ComponentOnClickedSignature__DelegateSignature, \
    segnaletica, OnClicked)

class musica_C : public AActor {
  INTERACTION_CLASS_BODY(musica_C)

  MUSICA_EVENTS(DECLARE_BOUND_EVENT)

  UBillboardComponent* root = nullptr;
  UStaticMeshComponent* segnaletica = nullptr;
  UAudioComponent* musica = nullptr;
  INTERACTION_CLICK_MEMBERS
};
