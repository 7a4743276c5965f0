#pragma once
// The floor plan's HUD: creates the floor-plan menu when it begins play.

#include "Shared/ConvertedClass.h"
#include "Shared/MenuHUD.h"

class planimetria_hud_C : public AMenuHUD {
  CONVERTED_CLASS_BODY(planimetria_hud_C, AHUD)
 public:
  planimetria_hud_C();
  static void ListClassDependencies(TArray<ClassDependencyEntry>& List);

  // Event operations.
  virtual void ReceiveBeginPlay();
};
