/*
 * Declares a character whose axis handlers feed four callable operations, two for walking and two
 * for looking. The handlers keep their latest input in members, and the look operations read the
 * sensitivities.
 */
#pragma once
// The walkthrough's first-person character.

#include "Engine/Pawn.h"
#include "Shared/Runtime/ConvertedClass.h"

class navigazione_player_C : public ACharacter {
  CONVERTED_CLASS_BODY(navigazione_player_C, ACharacter)
 public:
  navigazione_player_C();
  void PostLoadSubobjects(FObjectInstancingGraph* OuterInstanceGraph) override;

  // Event operations; the input-axis handlers carry their axis names with '/' made '_'.
  virtual void InpAxisEvt_Guarda_Destra_Sinistra_K2Node_InputAxisEvent_7(float bpp__AxisValue__pf);
  virtual void InpAxisEvt_Guarda_Alto_Basso_K2Node_InputAxisEvent_6(float bpp__AxisValue__pf);
  virtual void InpAxisEvt_Muovi_Destra_Sinistra_K2Node_InputAxisEvent_5(float bpp__AxisValue__pf);
  virtual void InpAxisEvt_Muovi_Avanti_Indietro_K2Node_InputAxisEvent_4(float bpp__AxisValue__pf);
  virtual void ForwardMovement(float bpp__ForwardValue__pf);
  virtual void RightMovement(float bpp__RightValue__pf);
  virtual void LookUp(float bpp__UpValue__pf);
  virtual void LookRight(float bpp__RightValue__pf);

  // Created by the constructor as a default subobject and attached to the capsule.
  UCameraComponent* Camera = nullptr;
  bool bHandleMovement = true;
  float MouseXSensitivity = 0.3f;
  float MouseYSensitivity = 0.3f;
  // Last value received by the Guarda_Destra/Sinistra handler; suffix 1 belongs to
  // Guarda_Alto/Basso, 2 to Muovi_Destra/Sinistra and 3 to Muovi_Avanti/Indietro.
  float K2Node_InputAxisEvent_AxisValue = 0;
  float K2Node_InputAxisEvent_AxisValue_3 = 0;
  float K2Node_InputAxisEvent_AxisValue_2 = 0;
  float K2Node_InputAxisEvent_AxisValue_1 = 0;
};
