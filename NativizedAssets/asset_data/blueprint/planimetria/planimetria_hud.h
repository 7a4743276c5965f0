#pragma once
// The floor plan's HUD.

#include "Engine/HUD.h"
#include "Shared/ConvertedClass.h"

class planimetria_hud_C : public AHUD {
  CONVERTED_CLASS_BODY(planimetria_hud_C, AHUD)
 public:
  planimetria_hud_C();
  static void ListClassDependencies(TArray<ClassDependencyEntry>& List);
};
