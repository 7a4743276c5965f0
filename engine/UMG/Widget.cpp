/*
 * Holds what widgets have in common: copying a template's values, finding the parent, and telling
 * the viewport when its arrangement is stale. A widget stores no parent of its own; it reaches the
 * panel through its slot, so a null slot means it is in no panel. The layout hooks here answer
 * with a zero size and no children, which suits a leaf without content.
 */
#include "UMG/Widget.h"

#include "CoreUObject/GarbageCollection.h"
#include "Engine/ChangeTrace.h"
#include "UMG/GameViewport.h"
#include "UMG/PanelWidget.h"
#include "UMG/WidgetLayout.h"
#include "UMG/WidgetTree.h"

IMPLEMENT_ENGINE_CLASS(UVisual, "/Script/UMG", "Visual", CLASS_Abstract, "Engine")
IMPLEMENT_ENGINE_CLASS(UWidget, "/Script/UMG", "Widget", CLASS_Abstract, "Engine")

void UVisual::CopyFrom(const UVisual&, FDuplicationMap&) {}

void UVisual::InvalidateLayout() const {
  FGameViewport::Get().InvalidateLayout();
}

void UWidget::CopyFrom(const UVisual& Source, FDuplicationMap& Map) {
  Super::CopyFrom(Source, Map);
  const auto& From = static_cast<const UWidget&>(Source);
  // The source's slot belongs to the source's tree. Copied as it is, it would make the new widget
  // report the template's panel as its parent.
  Slot = Map.RemapInner(From.Slot);
  Visibility = From.Visibility;
  RenderOpacity = From.RenderOpacity;
  RenderTransform = From.RenderTransform;
  RenderTransformPivot = From.RenderTransformPivot;
  bIsVariable = From.bIsVariable;
  bIsEnabled = From.bIsEnabled;
}

void UWidget::SetVisibility(ESlateVisibility InVisibility) {
  // An unchanged value causes neither a new arrangement nor an entry in the change trace.
  if (Visibility == InVisibility) return;
  Visibility = InVisibility;
  InvalidateLayout();
  RecordChange(EChangeKind::WidgetVisibility, this, std::string(ToString(InVisibility)));
}

UPanelWidget* UWidget::GetParent() const {
  return Slot ? Slot->Parent : nullptr;
}

void UWidget::RemoveFromParent() {
  if (UPanelWidget* Parent = GetParent()) Parent->RemoveChild(this);
}

FVector2D UWidget::ComputeDesiredSize(const FWidgetLayout&) const {
  return {};
}

void UWidget::ArrangeChildren(const FWidgetLayout&, const FGeometry&,
                              TArray<FArrangedChild>&) const {}

void UWidget::ReportNativeReferences(FReferenceCollector& Collector) {
  Collector.AddReferencedObject(Slot);
  Super::ReportNativeReferences(Collector);
}
