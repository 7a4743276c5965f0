#pragma once
// The finish panel of the wardrobe.

#include "Shared/Runtime/ConvertedClass.h"
#include "UMG/UserWidget.h"

class a_armadio_widget_C : public UUserWidget {
  CONVERTED_CLASS_BODY(a_armadio_widget_C, UUserWidget)
};
