#pragma once
// The spotlight of a lamp: off when play begins, switched by its marker; pointing at the marker
// highlights the lamp's mesh.

#include "Engine/BillboardComponent.h"
#include "Engine/SpotLightComponent.h"
#include "Engine/StaticMeshComponent.h"
#include "Shared/Runtime/ConvertedClass.h"

class luceinterattiva_C : public AActor {
  CONVERTED_CLASS_BODY(luceinterattiva_C, AActor)
 public:
  luceinterattiva_C();
  void PostLoadSubobjects(FObjectInstancingGraph* OuterInstanceGraph) override;

  virtual void ReceiveBeginPlay();
  virtual void
  BndEvt__Segnaletica_K2Node_ComponentBoundEvent_0_ComponentOnClickedSignature__DelegateSignature(
      UPrimitiveComponent* TouchedComponent, FKey ButtonPressed);
  virtual void
  BndEvt__segnaletica_K2Node_ComponentBoundEvent_6_ComponentBeginCursorOverSignature__DelegateSignature(
      UPrimitiveComponent* TouchedComponent);
  virtual void
  BndEvt__Segnaletica_K2Node_ComponentBoundEvent_2_ComponentEndCursorOverSignature__DelegateSignature(
      UPrimitiveComponent* TouchedComponent);

  UBillboardComponent* root = nullptr;
  UStaticMeshComponent* segnaletica = nullptr;
  UStaticMeshComponent* oggetto = nullptr;
  USpotLightComponent* faretto = nullptr;
  UPrimitiveComponent* K2Node_ComponentBoundEvent_TouchedComponent = nullptr;
  FKey K2Node_ComponentBoundEvent_ButtonPressed;
  UPrimitiveComponent* K2Node_ComponentBoundEvent_TouchedComponent_1 = nullptr;
  UPrimitiveComponent* K2Node_ComponentBoundEvent_TouchedComponent_2 = nullptr;
  bool Temp_bool_Variable = false;
};
