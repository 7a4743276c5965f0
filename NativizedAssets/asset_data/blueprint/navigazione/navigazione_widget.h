#pragma once
// The walkthrough's in-game menu.

#include "Shared/Menus/InGameMenuWidget.h"
#include "Shared/Runtime/ConvertedClass.h"

class navigazione_widget_C : public UInGameMenuWidget {
  CONVERTED_CLASS_BODY(navigazione_widget_C, UInGameMenuWidget)
};
