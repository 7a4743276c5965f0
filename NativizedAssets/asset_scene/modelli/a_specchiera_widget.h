#pragma once
// The finish panel of the mirror.

#include "Shared/ConvertedClass.h"
#include "UMG/UserWidget.h"

class a_specchiera_widget_C : public UUserWidget {
  CONVERTED_CLASS_BODY(a_specchiera_widget_C, UUserWidget)
 public:
  a_specchiera_widget_C();
  static void ListClassDependencies(TArray<ClassDependencyEntry>& List);
};
