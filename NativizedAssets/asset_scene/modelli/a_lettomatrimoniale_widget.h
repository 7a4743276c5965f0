#pragma once
// The finish panel of the double bed: ten eco-leathers on slot 1 of the bed frame.

#include "asset_scene/modelli/FinishPanelWidget.h"

class a_lettomatrimoniale_widget_C : public UFinishPanelWidget {
  CONVERTED_CLASS_BODY(a_lettomatrimoniale_widget_C, UFinishPanelWidget)
 public:
  a_lettomatrimoniale_widget_C();
};
