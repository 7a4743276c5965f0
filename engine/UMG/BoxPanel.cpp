// The horizontal and vertical boxes: one layout, along X or along Y.

#include <algorithm>

#include "UMG/HorizontalBox.h"
#include "UMG/VerticalBox.h"
#include "UMG/WidgetLayout.h"
#include "UMG/WidgetTree.h"

IMPLEMENT_ENGINE_CLASS(UHorizontalBoxSlot, "/Script/UMG", "HorizontalBoxSlot", 0, "Engine")
IMPLEMENT_ENGINE_CLASS(UHorizontalBox, "/Script/UMG", "HorizontalBox", 0, "Engine")
IMPLEMENT_ENGINE_CLASS(UVerticalBoxSlot, "/Script/UMG", "VerticalBoxSlot", 0, "Engine")
IMPLEMENT_ENGINE_CLASS(UVerticalBox, "/Script/UMG", "VerticalBox", 0, "Engine")

namespace {
// Along, Across and FromAxes let the layout below be written once: Along reads X for a horizontal
// box and Y for a vertical one, Across reads the other, and FromAxes puts the pair back in X, Y
// order.
float Along(FVector2D Value, bool bHorizontal) {
  return bHorizontal ? Value.X : Value.Y;
}
float Across(FVector2D Value, bool bHorizontal) {
  return bHorizontal ? Value.Y : Value.X;
}
FVector2D FromAxes(float AlongValue, float AcrossValue, bool bHorizontal) {
  return bHorizontal ? FVector2D(AlongValue, AcrossValue) : FVector2D(AcrossValue, AlongValue);
}

// The slots that take part in layout, in slot order. Slots of another type and those with
// collapsed content are left out, so they add neither length nor padding. Measuring and arranging
// both use this list and so agree on who counts.
template <typename TSlot>
TArray<const TSlot*> PlacedSlots(const UPanelWidget& Box) {
  TArray<const TSlot*> Placed;
  for (const UPanelSlot* ChildSlot : Box.Slots) {
    const auto* BoxSlot = Cast<TSlot>(ChildSlot);
    if (BoxSlot && !IsCollapsed(BoxSlot->Content)) Placed.push_back(BoxSlot);
  }
  return Placed;
}

// Lengths add up along the box; across it the widest child counts.
template <typename TSlot>
FVector2D ComputeBoxDesiredSize(const FWidgetLayout& Layout, const UPanelWidget& Box,
                                bool bHorizontal) {
  float Length = 0, Width = 0;
  for (const TSlot* BoxSlot : PlacedSlots<TSlot>(Box)) {
    // The size rule plays no part here: Fill children count with their desired size too. Without
    // padding, children of 100x20 and 50x30 in a horizontal box give 150x30.
    const FVector2D Desired = DesiredSizeWithPadding(Layout, BoxSlot->Content, BoxSlot->Padding);
    Length += Along(Desired, bHorizontal);
    Width = std::max(Width, Across(Desired, bHorizontal));
  }
  return FromAxes(Length, Width, bHorizontal);
}

// Automatic children get their desired length; Fill children share what is left in proportion
// to their values. Each child is then aligned within its span and across the whole box.
template <typename TSlot>
void ArrangeBoxChildren(const FWidgetLayout& Layout, const UPanelWidget& Box, bool bHorizontal,
                        const FGeometry& Allotted, TArray<FArrangedChild>& OutChildren) {
  const TArray<const TSlot*> Placed = PlacedSlots<TSlot>(Box);
  // The first pass must finish before any child is placed, since a Fill child's share depends on
  // the needs of children after it as well.
  float FixedLength = 0, FillTotal = 0;
  for (const TSlot* BoxSlot : Placed) {
    // Padding is fixed length for Fill children too; only what remains after it is shared.
    FixedLength += Along(BoxSlot->Padding.GetDesiredSize(), bHorizontal);
    if (BoxSlot->Size.SizeRule == ESlateSizeRule::Fill) {
      // Negative values count as zero, here and in the share below, so the shares still add up to
      // FreeLength.
      FillTotal += std::max(0.0f, BoxSlot->Size.Value);
    } else {
      FixedLength += Along(Layout.GetDesiredSize(BoxSlot->Content), bHorizontal);
    }
  }
  // When the fixed parts need more than the box has, Fill children get no length, while Automatic
  // ones keep theirs and may run past the end.
  const float FreeLength = std::max(0.0f, Along(Allotted.Size, bHorizontal) - FixedLength);
  float Cursor = 0;
  for (const TSlot* BoxSlot : Placed) {
    const FVector2D Desired = Layout.GetDesiredSize(BoxSlot->Content);
    float ChildLength = Along(Desired, bHorizontal);
    if (BoxSlot->Size.SizeRule == ESlateSizeRule::Fill) {
      // In a box 400 long with one Automatic child of 100 and Fill values 1 and 3, without
      // padding, 300 is free and the shares are 75 and 225. The test on FillTotal avoids a
      // division by zero when every Fill value is zero or less.
      ChildLength =
          FillTotal > 0 ? FreeLength * std::max(0.0f, BoxSlot->Size.Value) / FillTotal : 0;
    }
    // The span includes the padding, matching what the first pass reserved; the slot's content
    // alignment is then applied inside it.
    const float SpanLength = ChildLength + Along(BoxSlot->Padding.GetDesiredSize(), bHorizontal);
    const FGeometry Span(Allotted.Position + FromAxes(Cursor, 0, bHorizontal),
                         FromAxes(SpanLength, Across(Allotted.Size, bHorizontal), bHorizontal));
    OutChildren.push_back(
        {BoxSlot->Content, AlignChild(Span, Desired, BoxSlot->GetContentAlignment())});
    // Cursor is relative to the start of the box. In the example above, with the Automatic child
    // first, the spans start at 0, 100 and 175 and end at 400.
    Cursor += SpanLength;
  }
}

}  // namespace

void UHorizontalBoxSlot::CopyFrom(const UVisual& Source, FDuplicationMap& Map) {
  // The base copies what the aligned slot holds; Size is added by this class. The cast below
  // requires Source to be a slot of this same class.
  TAlignedSlot::CopyFrom(Source, Map);
  Size = static_cast<const UHorizontalBoxSlot&>(Source).Size;
}

void UVerticalBoxSlot::CopyFrom(const UVisual& Source, FDuplicationMap& Map) {
  TAlignedSlot::CopyFrom(Source, Map);
  Size = static_cast<const UVerticalBoxSlot&>(Source).Size;
}

UHorizontalBox::UHorizontalBox() {
  Visibility = ESlateVisibility::SelfHitTestInvisible;
  bIsVariable = false;
}
UVerticalBox::UVerticalBox() {
  Visibility = ESlateVisibility::SelfHitTestInvisible;
  bIsVariable = false;
}

FVector2D UHorizontalBox::ComputeDesiredSize(const FWidgetLayout& Layout) const {
  // The flag selects X as the length axis. The slot type matters as well, since PlacedSlots skips
  // slots of any other type.
  return ComputeBoxDesiredSize<UHorizontalBoxSlot>(Layout, *this, true);
}

FVector2D UVerticalBox::ComputeDesiredSize(const FWidgetLayout& Layout) const {
  return ComputeBoxDesiredSize<UVerticalBoxSlot>(Layout, *this, false);
}

void UHorizontalBox::ArrangeChildren(const FWidgetLayout& Layout, const FGeometry& Allotted,
                                     TArray<FArrangedChild>& OutChildren) const {
  ArrangeBoxChildren<UHorizontalBoxSlot>(Layout, *this, true, Allotted, OutChildren);
}

void UVerticalBox::ArrangeChildren(const FWidgetLayout& Layout, const FGeometry& Allotted,
                                   TArray<FArrangedChild>& OutChildren) const {
  ArrangeBoxChildren<UVerticalBoxSlot>(Layout, *this, false, Allotted, OutChildren);
}
