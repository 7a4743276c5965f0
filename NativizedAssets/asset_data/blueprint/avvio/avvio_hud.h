#pragma once
// The start-up level's HUD: creates the launch menu when it begins play.

#include "Shared/ConvertedClass.h"
#include "Shared/MenuHUD.h"

class avvio_hud_C : public AMenuHUD {
  CONVERTED_CLASS_BODY(avvio_hud_C, AHUD)
 public:
  avvio_hud_C();
  static void ListClassDependencies(TArray<ClassDependencyEntry>& List);

  // Event operations.
  virtual void ReceiveBeginPlay();
};
