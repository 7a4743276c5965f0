#pragma once
// The finish panel of the chair.

#include "Shared/Runtime/ConvertedClass.h"
#include "UMG/UserWidget.h"

class a_sedia_widget_C : public UUserWidget {
  CONVERTED_CLASS_BODY(a_sedia_widget_C, UUserWidget)
};
