#pragma once
// The finish panel of the headboard.

#include "Shared/Runtime/ConvertedClass.h"
#include "UMG/UserWidget.h"

class a_testata_widget_C : public UUserWidget {
  CONVERTED_CLASS_BODY(a_testata_widget_C, UUserWidget)
};
