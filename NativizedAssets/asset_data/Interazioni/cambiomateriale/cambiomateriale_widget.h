#pragma once
// The generic finish panel, the default of the material-change marker: two groups of
// placeholder buttons that change nothing.

#include "asset_scene/modelli/FinishPanelWidget.h"

class cambiomateriale_widget_C : public UFinishPanelWidget {
  CONVERTED_CLASS_BODY(cambiomateriale_widget_C, UFinishPanelWidget)
 public:
  cambiomateriale_widget_C();
};
