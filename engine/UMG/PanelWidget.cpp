/*
 * Keeps the links between panels, slots and children consistent: a panel lists its slots, a slot
 * points to its panel and its content, and the content points back to its slot. AddChild makes
 * these links and RemoveChildAt undoes them, with the other removals going through it. Duplication
 * remaps the slot links into the new tree.
 */
#include "UMG/PanelWidget.h"

#include "Core/Log.h"
#include "CoreUObject/GarbageCollection.h"
#include "UMG/WidgetTree.h"

IMPLEMENT_ENGINE_CLASS(UPanelSlot, "/Script/UMG", "PanelSlot", CLASS_Abstract, "Engine")
IMPLEMENT_ENGINE_CLASS(UPanelWidget, "/Script/UMG", "PanelWidget", CLASS_Abstract, "Engine")
IMPLEMENT_ENGINE_CLASS(UContentWidget, "/Script/UMG", "ContentWidget", CLASS_Abstract, "Engine")

void UPanelSlot::CopyFrom(const UVisual& Source, FDuplicationMap& Map) {
  Super::CopyFrom(Source, Map);
  const auto& From = static_cast<const UPanelSlot&>(Source);
  // The source's pointers lead into the source tree; copied as they are, they would tie the new
  // slot to the old panel and child.
  Parent = Map.RemapInner(From.Parent);
  Content = Map.RemapInner(From.Content);
}

UPanelSlot* UPanelWidget::AddChild(UWidget* Content) {
  if (!Content) return nullptr;
  if (!bCanHaveMultipleChildren && !Slots.empty()) {
    UE_LOG("LogUMG", ELogVerbosity::Warning, "{} can hold only one child; {} not added", GetName(),
           Content->GetName());
    return nullptr;
  }
  // Done after the capacity check, so a refused widget keeps its old parent. Adding a child again
  // moves it to the end: A, B, C becomes B, C, A.
  Content->RemoveFromParent();
  auto* NewSlot = NewObject<UPanelSlot>(this, GetSlotClass(), NAME_None, RF_Transactional);
  if (!NewSlot) return nullptr;
  NewSlot->Parent = this;
  NewSlot->Content = Content;
  Content->Slot = NewSlot;
  Slots.push_back(NewSlot);
  InvalidateLayout();
  return NewSlot;
}

UWidget* UPanelWidget::GetChildAt(int32 Index) const {
  if (Index < 0 || Index >= GetChildrenCount() || !Slots[size_t(Index)]) return nullptr;
  return Slots[size_t(Index)]->Content;
}

TArray<UWidget*> UPanelWidget::GetAllChildren() const {
  TArray<UWidget*> Children;
  for (const UPanelSlot* ChildSlot : Slots) {
    if (ChildSlot && ChildSlot->Content) Children.push_back(ChildSlot->Content);
  }
  return Children;
}

int32 UPanelWidget::GetChildIndex(const UWidget* Content) const {
  if (!Content) return -1;
  for (size_t Index = 0; Index < Slots.size(); ++Index) {
    if (Slots[Index] && Slots[Index]->Content == Content) return int32(Index);
  }
  return -1;
}

bool UPanelWidget::RemoveChildAt(int32 Index) {
  if (Index < 0 || Index >= GetChildrenCount()) return false;
  UPanelSlot* OldSlot = Slots[size_t(Index)];
  Slots.erase(Slots.begin() + Index);
  if (OldSlot) {
    // The content's link is cleared only if it still names this slot, so a newer slot is left
    // alone.
    if (OldSlot->Content && OldSlot->Content->Slot == OldSlot) OldSlot->Content->Slot = nullptr;
    OldSlot->Parent = nullptr;
    OldSlot->Content = nullptr;
  }
  InvalidateLayout();
  return true;
}

bool UPanelWidget::RemoveChild(UWidget* Content) {
  // A null or foreign widget gives index -1, which RemoveChildAt refuses with false.
  return RemoveChildAt(GetChildIndex(Content));
}

// Removing from the end means no remaining slot has to shift.
void UPanelWidget::ClearChildren() {
  while (!Slots.empty()) RemoveChildAt(GetChildrenCount() - 1);
}

void UPanelWidget::CopyFrom(const UVisual& Source, FDuplicationMap& Map) {
  Super::CopyFrom(Source, Map);
  const auto& From = static_cast<const UPanelWidget&>(Source);
  Slots.clear();
  Slots.reserve(From.Slots.size());
  for (UPanelSlot* ChildSlot : From.Slots) {
    // A slot without a counterpart in the map is left out, so no null entries arise.
    if (UPanelSlot* SlotCopy = Map.RemapInner(ChildSlot)) Slots.push_back(SlotCopy);
  }
  bCanHaveMultipleChildren = From.bCanHaveMultipleChildren;
}

UContentWidget::UContentWidget() {
  bCanHaveMultipleChildren = false;
}

UPanelSlot* UContentWidget::SetContent(UWidget* Content) {
  // Must come first, since AddChild refuses a second child here. Null content therefore just
  // empties the widget.
  ClearChildren();
  return AddChild(Content);
}

void UPanelSlot::ReportNativeReferences(FReferenceCollector& Collector) {
  Collector.AddReferencedObject(Parent);
  Collector.AddReferencedObject(Content);
  Super::ReportNativeReferences(Collector);
}

void UPanelWidget::ReportNativeReferences(FReferenceCollector& Collector) {
  Collector.AddReferencedList(Slots);
  Super::ReportNativeReferences(Collector);
}
