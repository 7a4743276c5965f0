#pragma once
// The floor plan's HUD.

#include "Shared/Menus/MenuHUD.h"
#include "Shared/Runtime/ConvertedClass.h"

class planimetria_hud_C : public AMenuHUD {
  CONVERTED_CLASS_BODY(planimetria_hud_C, AMenuHUD)
};
