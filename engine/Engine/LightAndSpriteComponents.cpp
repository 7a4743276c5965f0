/*
 * Registers the billboard and spot light component classes with the engine, and reports the
 * billboard's sprite to the garbage collector so that this native reference is known to it.
 */
#include "CoreUObject/GarbageCollection.h"
#include "Engine/Assets.h"
#include "Engine/BillboardComponent.h"
#include "Engine/SpotLightComponent.h"

IMPLEMENT_ENGINE_CLASS(UBillboardComponent, "/Script/Engine", "BillboardComponent", CLASS_None,
                       "Engine")
IMPLEMENT_ENGINE_CLASS(USpotLightComponent, "/Script/Engine", "SpotLightComponent", CLASS_None,
                       "Engine")

void UBillboardComponent::ReportNativeReferences(FReferenceCollector& Collector) {
  Collector.AddReferencedObject(Sprite);
  Super::ReportNativeReferences(Collector);
}
