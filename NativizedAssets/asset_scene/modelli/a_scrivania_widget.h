#pragma once
// The finish panel of the desk: its body (slot 0) and its door (slot 1).

#include "asset_scene/modelli/FinishPanelWidget.h"

class a_scrivania_widget_C : public UFinishPanelWidget {
  CONVERTED_CLASS_BODY(a_scrivania_widget_C, UFinishPanelWidget)
 public:
  a_scrivania_widget_C();
};
