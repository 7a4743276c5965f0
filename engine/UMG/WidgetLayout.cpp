/*
 * Measures a widget tree and flattens it into a list of placed widgets. Sizes are worked out from
 * the children upwards and kept in DesiredSizes, so a widget is measured once and later requests
 * get the stored size. Arranging goes from the root down, giving each widget a rectangle and
 * combining render transforms and visibility on the way. The free functions at the end are the
 * alignment and padding arithmetic that panels share.
 */
#include "UMG/WidgetLayout.h"

#include <algorithm>

#include "Core/Log.h"

namespace {
// Deeper than any real tree: only a malformed tree (a widget inside itself) gets there.
constexpr int32 MaxTreeDepth = 256;

FVector2D Multiply(FVector2D A, FVector2D B) {
  return {A.X * B.X, A.Y * B.Y};
}
}  // namespace

FVector2D FWidgetLayout::GetDesiredSize(const UWidget* Widget) const {
  if (IsCollapsed(Widget)) return {};
  if (auto It = DesiredSizes.find(Widget); It != DesiredSizes.end()) return It->second;
  // Entered before computing, so that a widget nested in itself ends the recursion.
  DesiredSizes[Widget] = FVector2D();
  const FVector2D Size = Widget->ComputeDesiredSize(*this);
  // Looked up afresh, because measuring the children may have added entries to the map in the
  // meantime.
  DesiredSizes[Widget] = Size;
  return Size;
}

void FWidgetLayout::Arrange(UWidget* Root, const FGeometry& Allotted, UUserWidget* Owner,
                            TArray<FArrangedWidget>& OutWidgets) const {
  FArrangedWidget Viewport;
  Viewport.Owner = Owner;
  Viewport.Depth = -1;
  Viewport.bPainted = true;
  Viewport.bChildrenHitTestable = true;
  ArrangeWidget(Root, Allotted, FAxisTransform(), Viewport, -1, OutWidgets);
}

void FWidgetLayout::ArrangeWidget(UWidget* Widget, const FGeometry& LayoutGeometry,
                                  const FAxisTransform& ParentTransform,
                                  const FArrangedWidget& ParentState, int32 ParentIndex,
                                  TArray<FArrangedWidget>& OutWidgets) const {
  if (IsCollapsed(Widget)) return;
  // The root has depth 0, so a widget at depth 256 is still placed and one at 257 is not.
  if (ParentState.Depth + 1 > MaxTreeDepth) {
    UE_LOG("LogUMG", ELogVerbosity::Error, "Widget {} is nested too deeply; layout stops there",
           Widget->GetName());
    return;
  }
  // The widget's own transform scales about its pivot and then translates, in the space of its
  // parent's layout; the parent's transform applies on top.
  FAxisTransform Transform = ParentTransform;
  const FWidgetTransform& Render = Widget->RenderTransform;
  if (!Render.IsIdentity()) {
    const FVector2D Pivot =
        LayoutGeometry.Position + Multiply(Widget->RenderTransformPivot, LayoutGeometry.Size);
    // For a left edge of 100, a width of 200, pivot 0.5 and scale 2, the pivot lies at 200 and the
    // offset is 200 - 400 = -200. The edges 100 and 300 become 0 and 400, still centred on 200.
    const FVector2D OwnOffset = Pivot - Multiply(Pivot, Render.Scale) + Render.Translation;
    Transform.Scale = Multiply(Render.Scale, ParentTransform.Scale);
    // The own offset is scaled by the parent too, since the parent's transform applies to the
    // result of the own one.
    Transform.Offset = Multiply(OwnOffset, ParentTransform.Scale) + ParentTransform.Offset;
  }
  const FVector2D CornerA = Multiply(LayoutGeometry.Position, Transform.Scale) + Transform.Offset;
  const FVector2D CornerB =
      Multiply(LayoutGeometry.GetBottomRight(), Transform.Scale) + Transform.Offset;
  // A negative scale swaps the corners; sorting them keeps the size from going negative.
  const FVector2D Min{std::min(CornerA.X, CornerB.X), std::min(CornerA.Y, CornerB.Y)};
  const FVector2D Max{std::max(CornerA.X, CornerB.X), std::max(CornerA.Y, CornerB.Y)};

  FArrangedWidget Arranged;
  Arranged.Widget = Widget;
  Arranged.Owner = ParentState.Owner;
  Arranged.LayoutGeometry = LayoutGeometry;
  Arranged.Geometry = FGeometry(Min, Max - Min);
  Arranged.Depth = ParentState.Depth + 1;
  Arranged.ParentIndex = ParentIndex;
  const ESlateVisibility Own = Widget->Visibility;
  // Hidden passes down to the whole subtree, yet the widget keeps its place in the layout, unlike
  // a collapsed one.
  Arranged.bPainted = ParentState.bPainted && Own != ESlateVisibility::Hidden;
  Arranged.bHitTestable = ParentState.bChildrenHitTestable && Own == ESlateVisibility::Visible;
  // HitTestInvisible shuts out the children as well, while SelfHitTestInvisible shuts out only the
  // widget itself.
  Arranged.bChildrenHitTestable =
      ParentState.bChildrenHitTestable &&
      (Own == ESlateVisibility::Visible || Own == ESlateVisibility::SelfHitTestInvisible);
  // Taken before the push, so it is this entry's index, and parents always precede their children
  // in the list.
  const int32 OwnIndex = int32(OutWidgets.size());
  OutWidgets.push_back(Arranged);

  TArray<FArrangedChild> Children;
  // Children are laid out in the untransformed rectangle; the transform travels separately, so
  // render scaling does not change the layout.
  Widget->ArrangeChildren(*this, LayoutGeometry, Children);
  for (const FArrangedChild& Child : Children) {
    // Passes the local copy, not the list element, because the list may reallocate as descendants
    // are added.
    ArrangeWidget(Child.Widget, Child.Geometry, Transform, Arranged, OwnIndex, OutWidgets);
  }
}

// With 100 allotted, paddings 10 and 20 and a desired 40, the inner length is 70. Start gives
// offset 10, Center 25 and End 40, each with size 40; Fill gives offset 10 and size 70.
FAxisSpan AlignOnAxis(float Allotted, float Desired, float PaddingStart, float PaddingEnd,
                      EAxisAlignment Alignment) {
  // Padding larger than the space leaves 0, which also keeps the upper bound of the clamp from
  // falling below the lower one.
  const float Inner = std::max(0.0f, Allotted - PaddingStart - PaddingEnd);
  const float Size = std::clamp(Desired, 0.0f, Inner);
  switch (Alignment) {
    case EAxisAlignment::Start:
      return {PaddingStart, Size};
    case EAxisAlignment::Center:
      return {PaddingStart + (Inner - Size) * 0.5f, Size};
    case EAxisAlignment::End:
      return {PaddingStart + Inner - Size, Size};
    case EAxisAlignment::Fill:
    default:
      return {PaddingStart, Inner};
  }
}

FGeometry AlignChild(const FGeometry& Allotted, FVector2D Desired,
                     const FSlotAlignment& Alignment) {
  const FAxisSpan X =
      AlignOnAxis(Allotted.Size.X, Desired.X, Alignment.Padding.Left, Alignment.Padding.Right,
                  ToAxisAlignment(Alignment.HorizontalAlignment));
  const FAxisSpan Y =
      AlignOnAxis(Allotted.Size.Y, Desired.Y, Alignment.Padding.Top, Alignment.Padding.Bottom,
                  ToAxisAlignment(Alignment.VerticalAlignment));
  return FGeometry(Allotted.Position + FVector2D(X.Offset, Y.Offset), FVector2D(X.Size, Y.Size));
}

FVector2D DesiredSizeWithPadding(const FWidgetLayout& Layout, const UWidget* Child,
                                 const FMargin& Padding) {
  return Layout.GetDesiredSize(Child) + Padding.GetDesiredSize();
}

// Every child is aligned within the same rectangle, so children may overlap, and slot order
// becomes paint order.
void ArrangeSlotsInRect(const FWidgetLayout& Layout, const TArray<UPanelSlot*>& Slots,
                        const FGeometry& Allotted, TArray<FArrangedChild>& OutChildren) {
  for (const UPanelSlot* ChildSlot : Slots) {
    if (!ChildSlot || IsCollapsed(ChildSlot->Content)) continue;
    OutChildren.push_back(
        {ChildSlot->Content, AlignChild(Allotted, Layout.GetDesiredSize(ChildSlot->Content),
                                        ChildSlot->GetContentAlignment())});
  }
}

// The maximum is taken per axis: children of 50 by 20 and 30 by 40 give 50 by 40. Without a child
// that takes space the size is zero.
FVector2D MaxDesiredSizeOfSlots(const FWidgetLayout& Layout, const TArray<UPanelSlot*>& Slots) {
  FVector2D Size;
  for (const UPanelSlot* ChildSlot : Slots) {
    if (!ChildSlot || IsCollapsed(ChildSlot->Content)) continue;
    const FVector2D Desired = DesiredSizeWithPadding(Layout, ChildSlot->Content,
                                                     ChildSlot->GetContentAlignment().Padding);
    Size = FVector2D(std::max(Size.X, Desired.X), std::max(Size.Y, Desired.Y));
  }
  return Size;
}
