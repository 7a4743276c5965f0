#pragma once
// The finish panel of the wardrobe: its structure and its doors.

#include "asset_scene/modelli/FinishPanelWidget.h"

class a_armadio_widget_C : public UFinishPanelWidget {
  CONVERTED_CLASS_BODY(a_armadio_widget_C, UFinishPanelWidget)
 public:
  a_armadio_widget_C();
};
