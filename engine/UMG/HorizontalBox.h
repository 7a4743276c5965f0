#pragma once
// The horizontal box: children side by side along its length, each taking its desired length or a
// share of the length left over.

#include "UMG/PanelWidget.h"

class UHorizontalBoxSlot : public TAlignedSlot<FillSlotDefaults> {
  DECLARE_ENGINE_CLASS(UHorizontalBoxSlot, UPanelSlot)
 public:
  void SetSize(const FSlateChildSize& InSize) { SetLayoutValue(Size, InSize); }
  void CopyFrom(const UVisual& Source, FDuplicationMap& Map) override;

  FSlateChildSize Size{ESlateSizeRule::Automatic};
};

class UHorizontalBox : public UPanelWidget {
  DECLARE_ENGINE_CLASS(UHorizontalBox, UPanelWidget)
 public:
  UHorizontalBox();
  UHorizontalBoxSlot* AddChildToHorizontalBox(UWidget* Content) {
    return static_cast<UHorizontalBoxSlot*>(AddChild(Content));
  }
  UClass* GetSlotClass() const override { return UHorizontalBoxSlot::StaticClass(); }
  FVector2D ComputeDesiredSize(const FWidgetLayout& Layout) const override;
  void ArrangeChildren(const FWidgetLayout& Layout, const FGeometry& Allotted,
                       TArray<FArrangedChild>& OutChildren) const override;
};
