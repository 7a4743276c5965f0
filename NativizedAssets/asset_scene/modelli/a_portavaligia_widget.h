#pragma once
// The finish panel of the luggage rack.

#include "Shared/Runtime/ConvertedClass.h"
#include "UMG/UserWidget.h"

class a_portavaligia_widget_C : public UUserWidget {
  CONVERTED_CLASS_BODY(a_portavaligia_widget_C, UUserWidget)
};
