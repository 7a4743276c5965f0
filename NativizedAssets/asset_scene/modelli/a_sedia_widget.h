#pragma once
// The finish panel of the chair.

#include "UMG/UserWidget.h"
#include "Shared/ConvertedClass.h"

class a_sedia_widget_C : public UUserWidget {
  CONVERTED_CLASS_BODY(a_sedia_widget_C, UUserWidget)
 public:
  a_sedia_widget_C();
  // Registers the dependency lister of a_lettosingolo_widget_C: the two lists are the same.
};
