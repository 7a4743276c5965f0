#pragma once
// The finish panel of the desk.

#include "Shared/ConvertedClass.h"
#include "UMG/UserWidget.h"

class a_scrivania_widget_C : public UUserWidget {
  CONVERTED_CLASS_BODY(a_scrivania_widget_C, UUserWidget)
 public:
  a_scrivania_widget_C();
  // Its dependency lister is that of a_armadio_widget_C: the two lists are the same.
};
