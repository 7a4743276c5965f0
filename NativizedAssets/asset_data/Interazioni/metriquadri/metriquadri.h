#pragma once
// The floor-area labels: six label meshes and a button marker that hides them and shows them
// again, in turn. Neither the actor nor its button carries a tag the other markers look for.

#include "Engine/BillboardComponent.h"
#include "Engine/StaticMeshComponent.h"
#include "Shared/Runtime/ConvertedClass.h"
#include "asset_data/Interazioni/InteractionActor.h"

// The events, bound ones in binding order: kind, handler[, component, event].
#define METRIQUADRI_EVENTS(X)                                                                         \
  X(ComponentClick,                                                                                   \
    BndEvt__segnaletica2_K2Node_ComponentBoundEvent_1_ComponentOnClickedSignature__DelegateSignature, \
    segnaleticabottone, OnClicked)

class metriquadri_C : public AActor {
  INTERACTION_CLASS_BODY(metriquadri_C)

  METRIQUADRI_EVENTS(DECLARE_BOUND_EVENT)

  // In the order the class declares them.
  UStaticMeshComponent* segnaletica6 = nullptr;
  UStaticMeshComponent* segnaletica5 = nullptr;
  UStaticMeshComponent* segnaletica4 = nullptr;
  UStaticMeshComponent* segnaletica3 = nullptr;
  UBillboardComponent* Root = nullptr;
  UStaticMeshComponent* segnaletica2 = nullptr;
  UStaticMeshComponent* segnaletica1 = nullptr;
  UStaticMeshComponent* segnaleticabottone = nullptr;
  INTERACTION_CLICK_MEMBERS
};
