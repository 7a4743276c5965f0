#pragma once
// The floor plan's in-game menu.

#include "UMG/UserWidget.h"
#include "Shared/ConvertedClass.h"

class planimetria_widget_C : public UUserWidget {
  CONVERTED_CLASS_BODY(planimetria_widget_C, UUserWidget)
 public:
  planimetria_widget_C();
  static void ListClassDependencies(TArray<ClassDependencyEntry>& List);
};
