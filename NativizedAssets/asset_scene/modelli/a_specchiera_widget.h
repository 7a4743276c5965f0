#pragma once
// The finish panel of the mirror.

#include "Shared/Runtime/ConvertedClass.h"
#include "UMG/UserWidget.h"

class a_specchiera_widget_C : public UUserWidget {
  CONVERTED_CLASS_BODY(a_specchiera_widget_C, UUserWidget)
};
