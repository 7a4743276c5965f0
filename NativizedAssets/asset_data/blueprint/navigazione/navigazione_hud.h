#pragma once
// The walkthrough's HUD: creates the in-game menu when it begins play.

#include "Shared/Menus/MenuHUD.h"
#include "Shared/Runtime/ConvertedClass.h"

class navigazione_hud_C : public AMenuHUD {
  CONVERTED_CLASS_BODY(navigazione_hud_C, AMenuHUD)
 public:
  // Event operations.
  virtual void ReceiveBeginPlay();
};
