#pragma once
// The floor plan's in-game menu: the walkthrough's menu with the floor plan's instructions,
// pictures and back label.

#include "Shared/Menus/InGameMenuWidget.h"
#include "Shared/Runtime/ConvertedClass.h"

class planimetria_widget_C : public UInGameMenuWidget {
  CONVERTED_CLASS_BODY(planimetria_widget_C, UInGameMenuWidget)
};
