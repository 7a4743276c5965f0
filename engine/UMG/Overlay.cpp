/*
 * Takes the overlay's desired size from its largest child and arranges all slots in the same
 * rectangle.
 */
#include "UMG/Overlay.h"

#include "UMG/WidgetLayout.h"
#include "UMG/WidgetTree.h"

IMPLEMENT_ENGINE_CLASS(UOverlaySlot, "/Script/UMG", "OverlaySlot", 0, "Engine")
IMPLEMENT_ENGINE_CLASS(UOverlay, "/Script/UMG", "Overlay", 0, "Engine")

UOverlay::UOverlay() {
  // The overlay's own area lets the pointer through to what lies beneath, while its children can
  // still be hit.
  Visibility = ESlateVisibility::SelfHitTestInvisible;
  bIsVariable = false;
}

FVector2D UOverlay::ComputeDesiredSize(const FWidgetLayout& Layout) const {
  return MaxDesiredSizeOfSlots(Layout, Slots);
}

void UOverlay::ArrangeChildren(const FWidgetLayout& Layout, const FGeometry& Allotted,
                               TArray<FArrangedChild>& OutChildren) const {
  ArrangeSlotsInRect(Layout, Slots, Allotted, OutChildren);
}
