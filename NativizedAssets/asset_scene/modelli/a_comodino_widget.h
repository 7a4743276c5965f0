#pragma once
// The finish panel of the bedside table.

#include "Shared/ConvertedClass.h"
#include "UMG/UserWidget.h"

class a_comodino_widget_C : public UUserWidget {
  CONVERTED_CLASS_BODY(a_comodino_widget_C, UUserWidget)
 public:
  a_comodino_widget_C();
  static void ListClassDependencies(TArray<ClassDependencyEntry>& List);
};
