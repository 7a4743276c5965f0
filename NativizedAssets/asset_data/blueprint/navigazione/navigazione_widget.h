#pragma once
// The walkthrough's in-game menu.

#include "Shared/ConvertedClass.h"
#include "Shared/InGameMenuWidget.h"

class navigazione_widget_C : public UInGameMenuWidget {
  CONVERTED_CLASS_BODY(navigazione_widget_C, UUserWidget)
 public:
  static void ListDirectlyUsedAssets(TArray<ClassDependencyEntry>& List);
  static void ListClassDependencies(TArray<ClassDependencyEntry>& List);
};
