#pragma once
// The finish panel of the chair.

#include "Shared/ConvertedClass.h"
#include "UMG/UserWidget.h"

class a_sedia_widget_C : public UUserWidget {
  CONVERTED_CLASS_BODY(a_sedia_widget_C, UUserWidget)
 public:
  a_sedia_widget_C();
  // Its dependency lister is that of a_lettosingolo_widget_C: the two lists are the same.
};
