#pragma once
// The finish panel of the chair: ten eco-leathers on slot 1.

#include "asset_scene/modelli/FinishPanelWidget.h"

class a_sedia_widget_C : public UFinishPanelWidget {
  CONVERTED_CLASS_BODY(a_sedia_widget_C, UFinishPanelWidget)
 public:
  a_sedia_widget_C();
};
