/*
 * Declares a player controller that adds a per-frame tick event and one float member, which starts
 * at zero.
 */
#pragma once
// The start-up level's player controller.

#include "Engine/Controller.h"
#include "Shared/Runtime/ConvertedClass.h"

class avvio_controller_C : public APlayerController {
  CONVERTED_CLASS_BODY(avvio_controller_C, APlayerController)
 public:
  avvio_controller_C();

  // Event operations.
  virtual void ReceiveTick(float bpp__DeltaSeconds__pf);

  float K2Node_Event_DeltaSeconds = 0;
};
