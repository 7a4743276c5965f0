/*
 * Declares a panel that keeps its choice as an index into its slots; the setters change the index,
 * and the two layout overrides read it through ActiveSlot.
 */
#pragma once
// The widget switcher: of its children only the active one is placed and shown.

#include "UMG/PanelWidget.h"

class UWidgetSwitcherSlot : public TAlignedSlot<FillSlotDefaults> {
  DECLARE_ENGINE_CLASS(UWidgetSwitcherSlot, UPanelSlot)
};

class UWidgetSwitcher : public UPanelWidget {
  DECLARE_ENGINE_CLASS(UWidgetSwitcher, UPanelWidget)
 public:
  UWidgetSwitcher();
  int32 GetNumWidgets() const { return GetChildrenCount(); }
  int32 GetActiveWidgetIndex() const { return ActiveWidgetIndex; }
  // Keeps the index within the children.
  void SetActiveWidgetIndex(int32 Index);
  void SetActiveWidget(UWidget* Widget);
  UWidget* GetActiveWidget() const;
  UClass* GetSlotClass() const override { return UWidgetSwitcherSlot::StaticClass(); }

  void CopyFrom(const UVisual& Source, FDuplicationMap& Map) override;
  FVector2D ComputeDesiredSize(const FWidgetLayout& Layout) const override;
  void ArrangeChildren(const FWidgetLayout& Layout, const FGeometry& Allotted,
                       TArray<FArrangedChild>& OutChildren) const override;

  // Public: a direct write skips both the clamp and the layout invalidation of
  // SetActiveWidgetIndex.
  int32 ActiveWidgetIndex = 0;

 private:
  // At most one slot, and none without children; returned as a list because the slot helpers of
  // WidgetLayout.h take one.
  TArray<UPanelSlot*> ActiveSlot() const;
};
