#pragma once
// The tree of widgets of a user widget (or a class template): its root and lookup by name.

#include "UMG/Widget.h"

class UWidgetTree : public UObject {
  DECLARE_ENGINE_CLASS(UWidgetTree, UObject)
 public:
  // The widget of that name anywhere below the root, or null.
  UWidget* FindWidget(FName Name) const;
  // Every widget below (and including) the root, parents before children.
  TArray<UWidget*> GetAllWidgets() const;

  UWidget* RootWidget = nullptr;
};
