#pragma once
// A sprite drawn at a component's place in the editor; in play it is only a scene component.

#include "Engine/ActorComponent.h"

class UTexture2D;

class UBillboardComponent : public UPrimitiveComponent {
  DECLARE_ENGINE_CLASS(UBillboardComponent, UPrimitiveComponent)
 public:
  void ReportNativeReferences(FReferenceCollector& Collector) override;
  UTexture2D* Sprite = nullptr;
};
