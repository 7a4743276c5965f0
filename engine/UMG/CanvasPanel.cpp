/*
 * Places children on a canvas by anchors, offsets and alignment. Each slot computes its own
 * rectangle, one axis at a time, from the canvas rectangle and the child's desired size. The panel
 * decides which children take part and in what order, and derives its own desired size from those
 * fixed at a point.
 */
#include "UMG/CanvasPanel.h"

#include <algorithm>

#include "UMG/WidgetLayout.h"
#include "UMG/WidgetTree.h"

IMPLEMENT_ENGINE_CLASS(UCanvasPanelSlot, "/Script/UMG", "CanvasPanelSlot", 0, "Engine")
IMPLEMENT_ENGINE_CLASS(UCanvasPanel, "/Script/UMG", "CanvasPanel", 0, "Engine")

void UCanvasPanelSlot::SetPosition(FVector2D Position) {
  // Left and Top are the position relative to the anchor, before alignment; on a stretched axis
  // they are the gap after the minimum anchor.
  LayoutData.Offsets.Left = Position.X;
  LayoutData.Offsets.Top = Position.Y;
  InvalidateLayout();
}

void UCanvasPanelSlot::SetSize(FVector2D Size) {
  // Right and Bottom are a size only where both anchors coincide. On a stretched axis the same
  // fields are the gap before the maximum anchor, so this call then changes a margin.
  LayoutData.Offsets.Right = Size.X;
  LayoutData.Offsets.Bottom = Size.Y;
  InvalidateLayout();
}

void UCanvasPanelSlot::CopyFrom(const UVisual& Source, FDuplicationMap& Map) {
  Super::CopyFrom(Source, Map);
  const auto& From = static_cast<const UCanvasPanelSlot&>(Source);
  LayoutData = From.LayoutData;
  bAutoSize = From.bAutoSize;
  ZOrder = From.ZOrder;
}

namespace {
// One axis of a canvas slot: anchors as fractions, the two offsets, the alignment fraction.
FAxisSpan PlaceOnCanvasAxis(float CanvasSize, float AnchorMin, float AnchorMax, float OffsetStart,
                            float OffsetEnd, float Alignment, bool bAutoSize, float Desired) {
  const float AnchorStart = AnchorMin * CanvasSize;
  // Different anchors stretch the child between them, and alignment, auto size and desired size
  // are ignored. On a canvas of 1000 with anchors 0 and 1 and offsets 10 and 20, the child starts
  // at 10 and is 970 long.
  if (AnchorMin != AnchorMax) {
    const float Position = AnchorStart + OffsetStart;
    return {Position, AnchorMax * CanvasSize - OffsetEnd - Position};
  }
  const float Size = bAutoSize ? Desired : OffsetEnd;
  // Alignment says which point of the child sits at the anchor plus offset. On a canvas of 1000
  // with anchor 0.5, offset 0, size 200 and alignment 0.5, the child starts at 400 and is centred.
  return {AnchorStart + OffsetStart - Alignment * Size, Size};
}
}  // namespace

FGeometry UCanvasPanelSlot::ComputeChildGeometry(const FGeometry& Canvas,
                                                 FVector2D ChildDesiredSize) const {
  const FMargin& Offsets = LayoutData.Offsets;
  const FAnchors& Anchors = LayoutData.Anchors;
  const FAxisSpan X =
      PlaceOnCanvasAxis(Canvas.Size.X, Anchors.Minimum.X, Anchors.Maximum.X, Offsets.Left,
                        Offsets.Right, LayoutData.Alignment.X, bAutoSize, ChildDesiredSize.X);
  const FAxisSpan Y =
      PlaceOnCanvasAxis(Canvas.Size.Y, Anchors.Minimum.Y, Anchors.Maximum.Y, Offsets.Top,
                        Offsets.Bottom, LayoutData.Alignment.Y, bAutoSize, ChildDesiredSize.Y);
  // The spans are relative to the canvas, so its position is added. A stretched axis turns
  // negative when its gaps exceed the room between the anchors, hence the clamp to zero; the
  // position is kept as computed.
  return FGeometry(Canvas.Position + FVector2D(X.Offset, Y.Offset),
                   FVector2D(std::max(0.0f, X.Size), std::max(0.0f, Y.Size)));
}

UCanvasPanel::UCanvasPanel() {
  Visibility = ESlateVisibility::SelfHitTestInvisible;
  bIsVariable = false;
}

FVector2D UCanvasPanel::ComputeDesiredSize(const FWidgetLayout& Layout) const {
  // Children placed at a point reach out to position plus size; stretched ones follow the
  // canvas and ask for nothing.
  FVector2D Extent;
  for (const UPanelSlot* ChildSlot : Slots) {
    const auto* CanvasSlot = Cast<UCanvasPanelSlot>(ChildSlot);
    if (!CanvasSlot || IsCollapsed(CanvasSlot->Content)) continue;
    const FAnchorData& Data = CanvasSlot->LayoutData;
    const FVector2D Desired = Layout.GetDesiredSize(CanvasSlot->Content);
    // The axes are tested apart, so a child stretched across X still counts towards the height. At
    // a point, Left 50 and Right 100 without auto size ask for a width of 150; the farthest reach
    // of all children wins.
    if (!Data.Anchors.IsStretchedHorizontal()) {
      const float Width = CanvasSlot->bAutoSize ? Desired.X : Data.Offsets.Right;
      Extent.X = std::max(Extent.X, Data.Offsets.Left + Width);
    }
    if (!Data.Anchors.IsStretchedVertical()) {
      const float Height = CanvasSlot->bAutoSize ? Desired.Y : Data.Offsets.Bottom;
      Extent.Y = std::max(Extent.Y, Data.Offsets.Top + Height);
    }
  }
  return Extent;
}

void UCanvasPanel::ArrangeChildren(const FWidgetLayout& Layout, const FGeometry& Allotted,
                                   TArray<FArrangedChild>& OutChildren) const {
  TArray<const UCanvasPanelSlot*> Ordered;
  for (const UPanelSlot* ChildSlot : Slots) {
    const auto* CanvasSlot = Cast<UCanvasPanelSlot>(ChildSlot);
    if (CanvasSlot && !IsCollapsed(CanvasSlot->Content)) Ordered.push_back(CanvasSlot);
  }
  // Lower ZOrder comes first in OutChildren. The sort must be stable so that equal values keep
  // slot order: children A, B and C with ZOrder 1, 0 and 1 come out as B, A, C. Only the local
  // list is reordered, not Slots.
  std::stable_sort(
      Ordered.begin(), Ordered.end(),
      [](const UCanvasPanelSlot* A, const UCanvasPanelSlot* B) { return A->ZOrder < B->ZOrder; });
  for (const UCanvasPanelSlot* CanvasSlot : Ordered) {
    OutChildren.push_back(
        {CanvasSlot->Content,
         CanvasSlot->ComputeChildGeometry(Allotted, Layout.GetDesiredSize(CanvasSlot->Content))});
  }
}
