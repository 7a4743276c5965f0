#pragma once
// The finish panel of the single bed.

#include "Shared/Runtime/ConvertedClass.h"
#include "UMG/UserWidget.h"

class a_lettosingolo_widget_C : public UUserWidget {
  CONVERTED_CLASS_BODY(a_lettosingolo_widget_C, UUserWidget)
};
