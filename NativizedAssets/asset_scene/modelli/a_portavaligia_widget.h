#pragma once
// The finish panel of the luggage rack: its support (slot 0) and its backrest (slot 1).

#include "asset_scene/modelli/FinishPanelWidget.h"

class a_portavaligia_widget_C : public UFinishPanelWidget {
  CONVERTED_CLASS_BODY(a_portavaligia_widget_C, UFinishPanelWidget)
 public:
  a_portavaligia_widget_C();
};
