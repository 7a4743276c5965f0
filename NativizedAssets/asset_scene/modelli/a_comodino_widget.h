#pragma once
// The finish panel of the bedside table: its body (slot 0) and its drawer (slot 1).

#include "asset_scene/modelli/FinishPanelWidget.h"

class a_comodino_widget_C : public UFinishPanelWidget {
  CONVERTED_CLASS_BODY(a_comodino_widget_C, UFinishPanelWidget)
 public:
  a_comodino_widget_C();
};
