#pragma once
// The uniform grid: children in rows and columns of cells that all have the same size.

#include "UMG/PanelWidget.h"

class UUniformGridSlot : public UPanelSlot {
  DECLARE_ENGINE_CLASS(UUniformGridSlot, UPanelSlot)
 public:
  void SetRow(int32 InRow) { SetLayoutValue(Row, InRow); }
  void SetColumn(int32 InColumn) { SetLayoutValue(Column, InColumn); }
  void SetHorizontalAlignment(EHorizontalAlignment Alignment) {
    SetLayoutValue(HorizontalAlignment, Alignment);
  }
  void SetVerticalAlignment(EVerticalAlignment Alignment) {
    SetLayoutValue(VerticalAlignment, Alignment);
  }

  void CopyFrom(const UVisual& Source, FDuplicationMap& Map) override;

  int32 Row = 0;
  int32 Column = 0;
  EHorizontalAlignment HorizontalAlignment = HAlign_Left;
  EVerticalAlignment VerticalAlignment = VAlign_Top;
};

class UUniformGridPanel : public UPanelWidget {
  DECLARE_ENGINE_CLASS(UUniformGridPanel, UPanelWidget)
 public:
  UUniformGridPanel();
  UUniformGridSlot* AddChildToUniformGrid(UWidget* Content, int32 InRow = 0, int32 InColumn = 0);
  void SetSlotPadding(const FMargin& InPadding) { SetLayoutValue(SlotPadding, InPadding); }
  UClass* GetSlotClass() const override { return UUniformGridSlot::StaticClass(); }

  void CopyFrom(const UVisual& Source, FDuplicationMap& Map) override;
  // Every cell as large as the largest child with the slot padding; as many rows and columns as
  // the placed children reach.
  FVector2D ComputeDesiredSize(const FWidgetLayout& Layout) const override;
  void ArrangeChildren(const FWidgetLayout& Layout, const FGeometry& Allotted,
                       TArray<FArrangedChild>& OutChildren) const override;

  FMargin SlotPadding;
  float MinDesiredSlotWidth = 0;
  float MinDesiredSlotHeight = 0;

 private:
  TArray<const UUniformGridSlot*> PlacedSlots(int32& OutColumns, int32& OutRows) const;
};
