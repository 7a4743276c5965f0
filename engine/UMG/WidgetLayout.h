#pragma once
// Layout of widget trees in layout units: desired sizes bottom-up, then rectangles top-down,
// with the render transforms applied to what is drawn and hit.

#include <unordered_map>

#include "UMG/PanelWidget.h"

// A child's rectangle within its parent, before any render transform.
struct FArrangedChild {
  UWidget* Widget = nullptr;
  FGeometry Geometry;
};

// A widget placed on the screen.
struct FArrangedWidget {
  UWidget* Widget = nullptr;
  // The viewport widget whose tree holds it.
  UUserWidget* Owner = nullptr;
  // Its rectangle from the layout alone.
  FGeometry LayoutGeometry;
  // Its drawn and hit rectangle: the layout rectangle under its own render transform and those
  // of its ancestors.
  FGeometry Geometry;
  int32 Depth = 0;
  // The position of its parent's entry in the same arrangement; -1 for a viewport widget.
  int32 ParentIndex = -1;
  // Neither it nor an ancestor is Hidden (Collapsed widgets are not placed at all).
  bool bPainted = false;
  // It takes the pointer: its own visibility is Visible and every ancestor is Visible or
  // SelfHitTestInvisible.
  bool bHitTestable = false;
  // Its children may take the pointer: it and every ancestor are Visible or
  // SelfHitTestInvisible.
  bool bChildrenHitTestable = false;
};

// One layout pass; desired sizes are computed once per pass.
class FWidgetLayout {
 public:
  // The size the widget asks for; a null or Collapsed widget asks for none.
  FVector2D GetDesiredSize(const UWidget* Widget) const;
  // Lays the widget out in the rectangle and appends it and every widget below it that is
  // placed, in paint order (parents before children, later children on top).
  void Arrange(UWidget* Root, const FGeometry& Allotted, UUserWidget* Owner,
               TArray<FArrangedWidget>& OutWidgets) const;

 private:
  // Scale and offset per axis: p -> p * Scale + Offset.
  struct FAxisTransform {
    FVector2D Scale{1, 1};
    FVector2D Offset;
  };
  void ArrangeWidget(UWidget* Widget, const FGeometry& LayoutGeometry,
                     const FAxisTransform& ParentTransform, const FArrangedWidget& ParentState,
                     int32 ParentIndex, TArray<FArrangedWidget>& OutWidgets) const;

  mutable std::unordered_map<const UWidget*, FVector2D> DesiredSizes;
};

// Alignment along one axis; the horizontal and vertical alignments share these values.
enum class EAxisAlignment : uint8 { Fill = 0, Start = 1, Center = 2, End = 3 };
inline EAxisAlignment ToAxisAlignment(EHorizontalAlignment Alignment) {
  return EAxisAlignment(uint8(Alignment));
}
inline EAxisAlignment ToAxisAlignment(EVerticalAlignment Alignment) {
  return EAxisAlignment(uint8(Alignment));
}

struct FAxisSpan {
  float Offset = 0;
  float Size = 0;
};

// Places a child of the desired length in the allotted length less the paddings: Fill takes all
// of it, the others keep the desired length (at most what is there).
FAxisSpan AlignOnAxis(float Allotted, float Desired, float PaddingStart, float PaddingEnd,
                      EAxisAlignment Alignment);
// Both axes of AlignOnAxis within a rectangle.
FGeometry AlignChild(const FGeometry& Allotted, FVector2D Desired, const FSlotAlignment& Alignment);
// The child's desired size with the padding around it.
FVector2D DesiredSizeWithPadding(const FWidgetLayout& Layout, const UWidget* Child,
                                 const FMargin& Padding);
// Every placed slot's content aligned in the whole rectangle by its slot, in slot order.
void ArrangeSlotsInRect(const FWidgetLayout& Layout, const TArray<UPanelSlot*>& Slots,
                        const FGeometry& Allotted, TArray<FArrangedChild>& OutChildren);
// The largest desired size, with its slot's padding, of the slots' placed contents.
FVector2D MaxDesiredSizeOfSlots(const FWidgetLayout& Layout, const TArray<UPanelSlot*>& Slots);
inline bool IsCollapsed(const UWidget* Widget) {
  return !Widget || Widget->Visibility == ESlateVisibility::Collapsed;
}
