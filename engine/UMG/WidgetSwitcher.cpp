/*
 * Sizes and places one child of a panel: measuring and arranging both take their slot from
 * ActiveSlot, so the switcher asks for the size of the same child it then places, and the setters
 * store an index and invalidate the layout.
 */
#include "UMG/WidgetSwitcher.h"

#include <algorithm>

#include "UMG/WidgetLayout.h"
#include "UMG/WidgetTree.h"

IMPLEMENT_ENGINE_CLASS(UWidgetSwitcherSlot, "/Script/UMG", "WidgetSwitcherSlot", 0, "Engine")
IMPLEMENT_ENGINE_CLASS(UWidgetSwitcher, "/Script/UMG", "WidgetSwitcher", 0, "Engine")

UWidgetSwitcher::UWidgetSwitcher() {
  Visibility = ESlateVisibility::SelfHitTestInvisible;
  bIsVariable = false;
}

void UWidgetSwitcher::SetActiveWidgetIndex(int32 Index) {
  // With no children the upper bound is max(0, -1) = 0, so the index becomes 0; with three
  // children, 7 becomes 2.
  ActiveWidgetIndex = std::clamp(Index, 0, std::max(0, GetChildrenCount() - 1));
  InvalidateLayout();
}

void UWidgetSwitcher::SetActiveWidget(UWidget* Widget) {
  // A negative result from GetChildIndex keeps the current index.
  if (const int32 Index = GetChildIndex(Widget); Index >= 0) ActiveWidgetIndex = Index;
  InvalidateLayout();
}

UWidget* UWidgetSwitcher::GetActiveWidget() const {
  return GetChildAt(ActiveWidgetIndex);
}

void UWidgetSwitcher::CopyFrom(const UVisual& Source, FDuplicationMap& Map) {
  Super::CopyFrom(Source, Map);
  ActiveWidgetIndex = static_cast<const UWidgetSwitcher&>(Source).ActiveWidgetIndex;
}

TArray<UPanelSlot*> UWidgetSwitcher::ActiveSlot() const {
  // Without children the upper bound below would be -1, under the lower one, which std::clamp does
  // not allow.
  if (Slots.empty()) return {};
  // The field can be written past the setter, so it is clamped here too: 5 with two children gives
  // the last slot.
  return {Slots[size_t(std::clamp(ActiveWidgetIndex, 0, GetChildrenCount() - 1))]};
}

FVector2D UWidgetSwitcher::ComputeDesiredSize(const FWidgetLayout& Layout) const {
  return MaxDesiredSizeOfSlots(Layout, ActiveSlot());
}

void UWidgetSwitcher::ArrangeChildren(const FWidgetLayout& Layout, const FGeometry& Allotted,
                                      TArray<FArrangedChild>& OutChildren) const {
  ArrangeSlotsInRect(Layout, ActiveSlot(), Allotted, OutChildren);
}
