#pragma once
// The start-up level's HUD: creates the launch menu when it begins play.

#include "Shared/Menus/MenuHUD.h"
#include "Shared/Runtime/ConvertedClass.h"

class avvio_hud_C : public AMenuHUD {
  CONVERTED_CLASS_BODY(avvio_hud_C, AMenuHUD)
 public:
  // Event operations.
  virtual void ReceiveBeginPlay();
};
