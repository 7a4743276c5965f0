#pragma once
// The finish panel of the single bed: ten eco-leathers on slot 1 of the bed frame.

#include "asset_scene/modelli/FinishPanelWidget.h"

class a_lettosingolo_widget_C : public UFinishPanelWidget {
  CONVERTED_CLASS_BODY(a_lettosingolo_widget_C, UFinishPanelWidget)
 public:
  a_lettosingolo_widget_C();
};
