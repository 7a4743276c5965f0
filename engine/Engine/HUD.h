#pragma once
// The HUD actor of a player: here it only hosts the code that creates the menus.

#include "Engine/Actor.h"

class APlayerController;

class AHUD : public AActor {
  DECLARE_ENGINE_CLASS(AHUD, AActor)
 public:
  void ReportNativeReferences(FReferenceCollector& Collector) override;
  APlayerController* PlayerOwner = nullptr;
  TArray<FName> DebugDisplay;
  TArray<FName> ToggledDebugCategories;
  bool bShowHUD = true;
};
