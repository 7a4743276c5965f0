#pragma once
// The finish point: its marker opens the finish panel whose class the placed actor holds, and
// pointing at the marker highlights the object mesh.

#include "Engine/BillboardComponent.h"
#include "Engine/StaticMeshComponent.h"
#include "Shared/Runtime/ConvertedClass.h"
#include "asset_data/Interazioni/InteractionActor.h"
#include "asset_data/Interazioni/cambiomateriale/cambiomateriale_widget.h"

// The events, bound ones in binding order: kind, handler[, component, event].
#define CAMBIOMATERIALE_EVENTS(X)                                                                          \
  X(ComponentCursor,                                                                                       \
    BndEvt__segnelatica_K2Node_ComponentBoundEvent_1_ComponentEndCursorOverSignature__DelegateSignature,   \
    segnaletica, OnEndCursorOver)                                                                          \
  X(ComponentClick,                                                                                        \
    BndEvt__segnelatica_K2Node_ComponentBoundEvent_5_ComponentOnClickedSignature__DelegateSignature,       \
    segnaletica, OnClicked)                                                                                \
  X(ComponentCursor,                                                                                       \
    BndEvt__segnelatica_K2Node_ComponentBoundEvent_3_ComponentBeginCursorOverSignature__DelegateSignature, \
    segnaletica, OnBeginCursorOver)

class cambiomateriale_C : public AActor {
  INTERACTION_CLASS_BODY(cambiomateriale_C)

  CAMBIOMATERIALE_EVENTS(DECLARE_BOUND_EVENT)

  UBillboardComponent* Root = nullptr;
  UStaticMeshComponent* segnaletica = nullptr;
  UStaticMeshComponent* oggetto = nullptr;
  // "Scegli widget": the panel class that the marker opens; any class can be stored. It holds
  // the generic panel unless the placed actor names another.
  UClass* Scegli_widget = cambiomateriale_widget_C::GetClassObject();
  UPrimitiveComponent* K2Node_ComponentBoundEvent_TouchedComponent_1 = nullptr;
  FKey K2Node_ComponentBoundEvent_ButtonPressed;
  UPrimitiveComponent* K2Node_ComponentBoundEvent_TouchedComponent_2 = nullptr;
  UPrimitiveComponent* K2Node_ComponentBoundEvent_TouchedComponent = nullptr;
  InteractionFrame::FHideAllMarkersMembers HideAllMarkersMembers;
};
