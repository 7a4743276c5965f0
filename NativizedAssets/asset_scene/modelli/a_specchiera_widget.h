#pragma once
// The finish panel of the mirror unit: one group of woods and tints on slot 0.

#include "asset_scene/modelli/FinishPanelWidget.h"

class a_specchiera_widget_C : public UFinishPanelWidget {
  CONVERTED_CLASS_BODY(a_specchiera_widget_C, UFinishPanelWidget)
 public:
  a_specchiera_widget_C();
};
