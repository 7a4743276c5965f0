#pragma once
// The room's music: playing from its start when play begins; its marker stops it and starts it
// again from the start, in turn.

#include "Engine/AudioComponent.h"
#include "Engine/BillboardComponent.h"
#include "Engine/StaticMeshComponent.h"
#include "Shared/Runtime/ConvertedClass.h"
#include "asset_data/Interazioni/InteractionActor.h"

class musica_C : public AActor {
  CONVERTED_CLASS_BODY(musica_C, AActor)
 public:
  musica_C();
  void PostLoadSubobjects(FObjectInstancingGraph* OuterInstanceGraph) override;

  virtual void ReceiveBeginPlay();
  virtual void
  BndEvt__segnaletica_K2Node_ComponentBoundEvent_0_ComponentOnClickedSignature__DelegateSignature(
      UPrimitiveComponent* TouchedComponent, FKey ButtonPressed);

  UBillboardComponent* root = nullptr;
  UStaticMeshComponent* segnaletica = nullptr;
  UAudioComponent* musica = nullptr;
  INTERACTION_CLICK_MEMBERS
};
