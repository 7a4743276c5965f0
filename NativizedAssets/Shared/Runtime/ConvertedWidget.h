#pragma once
// What every converted widget class of the module replaces of UUserWidget, in one place: its
// named-slot interface lists the slots the class declares (none), and its refresh of the
// named-slot bindings drops every binding of a slot not in that list.

#include "UMG/UserWidget.h"

class UConvertedWidget : public UUserWidget {
 public:
  // The converted widget classes declare no named slots.
  void GetSlotNames(TArray<FName>&) const override {}
  void PruneNamedSlotBindings(const ITargetPlatform* TargetPlatform) override {
    UUserWidget::PruneNamedSlotBindings(TargetPlatform);
    TArray<FName> SlotNames;
    static_cast<const INamedSlotInterface&>(*this).GetSlotNames(SlotNames);
    RemoveObsoleteBindings(SlotNames);
  }
};
