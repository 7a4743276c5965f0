#pragma once
// The finish panel of the desk.

#include "Shared/Runtime/ConvertedClass.h"
#include "UMG/UserWidget.h"

class a_scrivania_widget_C : public UUserWidget {
  CONVERTED_CLASS_BODY(a_scrivania_widget_C, UUserWidget)
};
