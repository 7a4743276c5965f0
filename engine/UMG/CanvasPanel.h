#pragma once
// The canvas: children placed by anchors and offsets, drawn in z-order, then in child order.

#include "UMG/PanelWidget.h"

// Anchor points as fractions of the parent's size.
struct FAnchors {
  FVector2D Minimum;
  FVector2D Maximum;

  constexpr FAnchors() = default;
  constexpr explicit FAnchors(float Uniform)
      : Minimum(Uniform, Uniform), Maximum(Uniform, Uniform) {}
  constexpr FAnchors(float MinX, float MinY, float MaxX, float MaxY)
      : Minimum(MinX, MinY), Maximum(MaxX, MaxY) {}
  bool IsStretchedHorizontal() const { return Minimum.X != Maximum.X; }
  bool IsStretchedVertical() const { return Minimum.Y != Maximum.Y; }
};

// On an axis where the two anchors are equal, Left/Top is the position from the anchor and
// Right/Bottom the size; where they differ, the two are margins from the anchors.
struct FAnchorData {
  FMargin Offsets{0, 0, 100, 30};
  FAnchors Anchors;
  FVector2D Alignment;
};

class UCanvasPanelSlot : public UPanelSlot {
  DECLARE_ENGINE_CLASS(UCanvasPanelSlot, UPanelSlot)
 public:
  void SetLayout(const FAnchorData& InLayoutData) { SetLayoutValue(LayoutData, InLayoutData); }
  const FAnchorData& GetLayout() const { return LayoutData; }
  void SetOffsets(const FMargin& Offsets) { SetLayoutValue(LayoutData.Offsets, Offsets); }
  void SetAnchors(const FAnchors& Anchors) { SetLayoutValue(LayoutData.Anchors, Anchors); }
  void SetAlignment(FVector2D Alignment) { SetLayoutValue(LayoutData.Alignment, Alignment); }
  void SetPosition(FVector2D Position);
  void SetSize(FVector2D Size);
  void SetAutoSize(bool bInAutoSize) { SetLayoutValue(bAutoSize, bInAutoSize); }
  void SetZOrder(int32 InZOrder) { SetLayoutValue(ZOrder, InZOrder); }

  void CopyFrom(const UVisual& Source, FDuplicationMap& Map) override;
  // The child's rectangle in a canvas of that rectangle.
  FGeometry ComputeChildGeometry(const FGeometry& Canvas, FVector2D ChildDesiredSize) const;

  FAnchorData LayoutData;
  bool bAutoSize = false;
  int32 ZOrder = 0;
};

class UCanvasPanel : public UPanelWidget {
  DECLARE_ENGINE_CLASS(UCanvasPanel, UPanelWidget)
 public:
  UCanvasPanel();
  UCanvasPanelSlot* AddChildToCanvas(UWidget* Content) {
    return static_cast<UCanvasPanelSlot*>(AddChild(Content));
  }
  UClass* GetSlotClass() const override { return UCanvasPanelSlot::StaticClass(); }
  FVector2D ComputeDesiredSize(const FWidgetLayout& Layout) const override;
  void ArrangeChildren(const FWidgetLayout& Layout, const FGeometry& Allotted,
                       TArray<FArrangedChild>& OutChildren) const override;
};
