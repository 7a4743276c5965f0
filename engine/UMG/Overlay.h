#pragma once
// The overlay: every child placed in the whole of the overlay, later children on top.

#include "UMG/PanelWidget.h"

class UOverlaySlot : public TAlignedSlot<FSlotDefaults{FMargin(), HAlign_Left, VAlign_Top}> {
  DECLARE_ENGINE_CLASS(UOverlaySlot, UPanelSlot)
};

class UOverlay : public UPanelWidget {
  DECLARE_ENGINE_CLASS(UOverlay, UPanelWidget)
 public:
  UOverlay();
  UOverlaySlot* AddChildToOverlay(UWidget* Content) {
    return static_cast<UOverlaySlot*>(AddChild(Content));
  }
  UClass* GetSlotClass() const override { return UOverlaySlot::StaticClass(); }
  FVector2D ComputeDesiredSize(const FWidgetLayout& Layout) const override;
  void ArrangeChildren(const FWidgetLayout& Layout, const FGeometry& Allotted,
                       TArray<FArrangedChild>& OutChildren) const override;
};
