#pragma once
// The walkthrough's HUD: creates the in-game menu when it begins play.

#include "Shared/ConvertedClass.h"
#include "Shared/MenuHUD.h"

class navigazione_hud_C : public AMenuHUD {
  CONVERTED_CLASS_BODY(navigazione_hud_C, AHUD)
 public:
  navigazione_hud_C();
  static void ListClassDependencies(TArray<ClassDependencyEntry>& List);

  // Event operations.
  virtual void ReceiveBeginPlay();
};
