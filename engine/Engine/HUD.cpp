/*
 * Registers the HUD class and reports its player controller to the collector, followed by the base
 * class's references.
 */
#include "Engine/HUD.h"
#include "CoreUObject/GarbageCollection.h"
#include "Engine/Controller.h"

IMPLEMENT_ENGINE_CLASS(AHUD, "/Script/Engine", "HUD", CLASS_Config | CLASS_Transient, "Game")

void AHUD::ReportNativeReferences(FReferenceCollector& Collector) {
  Collector.AddReferencedObject(PlayerOwner);
  Super::ReportNativeReferences(Collector);
}
