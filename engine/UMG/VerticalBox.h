#pragma once
// The vertical box: children one below the other, each taking its desired length or a
// share of the length left over.

#include "UMG/PanelWidget.h"

class UVerticalBoxSlot : public TAlignedSlot<FillSlotDefaults> {
  DECLARE_ENGINE_CLASS(UVerticalBoxSlot, UPanelSlot)
 public:
  void SetSize(const FSlateChildSize& InSize) { SetLayoutValue(Size, InSize); }
  void CopyFrom(const UVisual& Source, FDuplicationMap& Map) override;

  FSlateChildSize Size{ESlateSizeRule::Automatic};
};

class UVerticalBox : public UPanelWidget {
  DECLARE_ENGINE_CLASS(UVerticalBox, UPanelWidget)
 public:
  UVerticalBox();
  UVerticalBoxSlot* AddChildToVerticalBox(UWidget* Content) {
    return static_cast<UVerticalBoxSlot*>(AddChild(Content));
  }
  UClass* GetSlotClass() const override { return UVerticalBoxSlot::StaticClass(); }
  FVector2D ComputeDesiredSize(const FWidgetLayout& Layout) const override;
  void ArrangeChildren(const FWidgetLayout& Layout, const FGeometry& Allotted,
                       TArray<FArrangedChild>& OutChildren) const override;
};
