#pragma once
// The floor plan's in-game menu.

#include "Shared/Runtime/ConvertedClass.h"
#include "UMG/UserWidget.h"

class planimetria_widget_C : public UUserWidget {
  CONVERTED_CLASS_BODY(planimetria_widget_C, UUserWidget)
};
