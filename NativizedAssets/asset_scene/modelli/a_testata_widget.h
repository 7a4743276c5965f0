#pragma once
// The finish panel of the headboard: its outer face (slot 0) and its inner face (slot 1).

#include "asset_scene/modelli/FinishPanelWidget.h"

class a_testata_widget_C : public UFinishPanelWidget {
  CONVERTED_CLASS_BODY(a_testata_widget_C, UFinishPanelWidget)
 public:
  a_testata_widget_C();
};
