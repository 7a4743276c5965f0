/*
 * Declares the border and its slot type, which hold the same kind of layout values twice. The
 * slot's values decide the layout when the content sits in a UBorderSlot; those on the border are
 * the fallback. Setters for values that layout reads go through SetLayoutValue, while the two
 * colour setters only store.
 */
#pragma once
// The border: a background brush behind at most one child, with padding around the child.

#include "UMG/PanelWidget.h"

// These defaults equal the border's own initial padding and alignment, so an untouched border lays
// out its child the same from either source.
class UBorderSlot
    : public TAlignedSlot<FSlotDefaults{FMargin(4, 2, 4, 2), HAlign_Fill, VAlign_Fill}> {
  DECLARE_ENGINE_CLASS(UBorderSlot, UPanelSlot)
};

class UBorder : public UContentWidget {
  DECLARE_ENGINE_CLASS(UBorder, UContentWidget)
 public:
  void ReportNativeReferences(FReferenceCollector& Collector) override;
  UBorder();
  void SetBrushColor(const FLinearColor& Color) { BrushColor = Color; }
  void SetContentColorAndOpacity(const FLinearColor& Color) { ContentColorAndOpacity = Color; }
  void SetPadding(const FMargin& InPadding) { SetLayoutValue(Padding, InPadding); }
  void SetHorizontalAlignment(EHorizontalAlignment Alignment) {
    SetLayoutValue(HorizontalAlignment, Alignment);
  }
  void SetVerticalAlignment(EVerticalAlignment Alignment) {
    SetLayoutValue(VerticalAlignment, Alignment);
  }
  void SetBrush(const FSlateBrush& Brush) { SetLayoutValue(Background, Brush); }
  // Names the slot type that GetEffectiveContentAlignment looks for.
  UClass* GetSlotClass() const override { return UBorderSlot::StaticClass(); }

  void CopyFrom(const UVisual& Source, FDuplicationMap& Map) override;
  FVector2D ComputeDesiredSize(const FWidgetLayout& Layout) const override;
  void ArrangeChildren(const FWidgetLayout& Layout, const FGeometry& Allotted,
                       TArray<FArrangedChild>& OutChildren) const override;
  // A default brush has draw type Image, so a border counts as painted until its brush is set to
  // NoDrawType.
  bool IsPainted() const override { return Background.DrawAs != ESlateBrushDrawType::NoDrawType; }
  // The content's padding and alignment: its border slot's, else the border's own.
  FSlotAlignment GetEffectiveContentAlignment() const;

  FSlateBrush Background;
  FLinearColor BrushColor = FLinearColor::White();
  FLinearColor ContentColorAndOpacity = FLinearColor::White();
  // Keep in step with the defaults in UBorderSlot.
  FMargin Padding{4, 2, 4, 2};
  EHorizontalAlignment HorizontalAlignment = HAlign_Fill;
  EVerticalAlignment VerticalAlignment = VAlign_Fill;
};
