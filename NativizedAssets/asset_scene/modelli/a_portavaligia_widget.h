#pragma once
// The finish panel of the luggage rack.

#include "Shared/ConvertedClass.h"
#include "UMG/UserWidget.h"

class a_portavaligia_widget_C : public UUserWidget {
  CONVERTED_CLASS_BODY(a_portavaligia_widget_C, UUserWidget)
 public:
  a_portavaligia_widget_C();
  // Its dependency lister is that of a_armadio_widget_C: the two lists are the same.
};
