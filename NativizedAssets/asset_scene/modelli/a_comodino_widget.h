#pragma once
// The finish panel of the bedside table.

#include "Shared/Runtime/ConvertedClass.h"
#include "UMG/UserWidget.h"

class a_comodino_widget_C : public UUserWidget {
  CONVERTED_CLASS_BODY(a_comodino_widget_C, UUserWidget)
};
