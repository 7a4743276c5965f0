#pragma once
// The finish panel of the mirror unit: one group of woods and tints on slot 0.

#include "asset_scene/modelli/FinishPanelWidget.h"

class a_specchiera_widget_C : public UFinishPanelWidget {
  FINISH_PANEL_CLASS_BODY(a_specchiera_widget_C)
  static void ListClassDependencies(TArray<ClassDependencyEntry>& List);
};
