#pragma once
// The floor plan's HUD: creates the floor-plan menu when it begins play.

#include "Shared/Menus/MenuHUD.h"

class planimetria_hud_C : public AMenuHUD {
  CONVERTED_CLASS_BODY(planimetria_hud_C, AMenuHUD)
 public:
  // Event operations.
  virtual void ReceiveBeginPlay();
};
