#include "UMG/Overlay.h"

#include "UMG/WidgetLayout.h"
#include "UMG/WidgetTree.h"

IMPLEMENT_ENGINE_CLASS(UOverlaySlot, "/Script/UMG", "OverlaySlot", 0, "Engine")
IMPLEMENT_ENGINE_CLASS(UOverlay, "/Script/UMG", "Overlay", 0, "Engine")

void UOverlaySlot::CopyFrom(const UVisual& Source, FDuplicationMap& Map) {
  Super::CopyFrom(Source, Map);
  const auto& From = static_cast<const UOverlaySlot&>(Source);
  Padding = From.Padding;
  HorizontalAlignment = From.HorizontalAlignment;
  VerticalAlignment = From.VerticalAlignment;
}

UOverlay::UOverlay() {
  bIsVariable = false;
}

FVector2D UOverlay::ComputeDesiredSize(const FWidgetLayout& Layout) const {
  return MaxDesiredSizeOfSlots(Layout, Slots);
}

void UOverlay::ArrangeChildren(const FWidgetLayout& Layout, const FGeometry& Allotted,
                               TArray<FArrangedChild>& OutChildren) const {
  ArrangeSlotsInRect(Layout, Slots, Allotted, OutChildren);
}
