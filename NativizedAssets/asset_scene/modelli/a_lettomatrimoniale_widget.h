#pragma once
// The finish panel of the double bed.

#include "Shared/Runtime/ConvertedClass.h"
#include "UMG/UserWidget.h"

class a_lettomatrimoniale_widget_C : public UUserWidget {
  CONVERTED_CLASS_BODY(a_lettomatrimoniale_widget_C, UUserWidget)
};
