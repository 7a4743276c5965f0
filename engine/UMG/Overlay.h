#pragma once
// The overlay: every child placed in the whole of the overlay, later children on top.

#include "UMG/PanelWidget.h"

class UOverlaySlot : public UPanelSlot {
  DECLARE_ENGINE_CLASS(UOverlaySlot, UPanelSlot)
 public:
  void SetPadding(const FMargin& InPadding) { Padding = InPadding; }
  void SetHorizontalAlignment(EHorizontalAlignment Alignment) { HorizontalAlignment = Alignment; }
  void SetVerticalAlignment(EVerticalAlignment Alignment) { VerticalAlignment = Alignment; }

  void CopyFrom(const UVisual& Source, FDuplicationMap& Map) override;
  FSlotAlignment GetContentAlignment() const override {
    return {Padding, HorizontalAlignment, VerticalAlignment};
  }

  FMargin Padding;
  EHorizontalAlignment HorizontalAlignment = HAlign_Left;
  EVerticalAlignment VerticalAlignment = VAlign_Top;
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
