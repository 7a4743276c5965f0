#pragma once
// The floor plan's in-game menu.

#include "Shared/ConvertedClass.h"
#include "UMG/UserWidget.h"

class planimetria_widget_C : public UUserWidget {
  CONVERTED_CLASS_BODY(planimetria_widget_C, UUserWidget)
 public:
  planimetria_widget_C();
  static void ListClassDependencies(TArray<ClassDependencyEntry>& List);
};
