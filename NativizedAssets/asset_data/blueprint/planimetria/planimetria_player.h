#pragma once
// The floor plan's pawn: a camera at the end of a spring arm looking straight down, panned over
// the floor by two axes and zoomed by a third; each frame the arm eases towards the zoom target.

#include "Engine/Pawn.h"
#include "Shared/Runtime/ConvertedClass.h"

class UCameraComponent;
class UFloatingPawnMovement;
class USpringArmComponent;

class planimetria_player_C : public APawn {
  CONVERTED_CLASS_BODY(planimetria_player_C, APawn)
 public:
  // How fast the arm closes on the zoom target.
  static constexpr float ZoomInterpSpeed = 2.0f;

  planimetria_player_C();
  void PostLoadSubobjects(FObjectInstancingGraph* OuterInstanceGraph) override;

  // The zoom target after a zoom value v: v * ZoomStep added, then kept in [Min, Max]; a sum
  // that is not a number gives Min.
  static float ZoomTargetAfter(float Target, float AxisValue, float ZoomStep, float Min, float Max);

  // Event operations; the input-axis handlers carry their axis names with '/' made '_'.
  virtual void ReceiveTick(float bpp__DeltaSeconds__pf);
  virtual void InpAxisEvt_Muovi_Destra_Sinistra_K2Node_InputAxisEvent_4(float bpp__AxisValue__pf);
  virtual void InpAxisEvt_Muovi_Avanti_Indietro_K2Node_InputAxisEvent_3(float bpp__AxisValue__pf);
  virtual void InpAxisEvt_Zoom_K2Node_InputAxisEvent_2(float bpp__AxisValue__pf);

  UFloatingPawnMovement* FloatingPawnMovement = nullptr;
  UCameraComponent* Camera = nullptr;
  USpringArmComponent* SpringArm = nullptr;
  USceneComponent* DefaultSceneRoot = nullptr;
  float MinZoomValue = 100.0f;
  float MaxZoomValue = 2000.0f;
  float ZoomStep = 25.0f;
  float zoomTargetValue = 1000.0f;
  float K2Node_InputAxisEvent_AxisValue_2 = 0;
  float K2Node_InputAxisEvent_AxisValue_1 = 0;
  float K2Node_InputAxisEvent_AxisValue = 0;
  float K2Node_Event_DeltaSeconds = 0;
};
