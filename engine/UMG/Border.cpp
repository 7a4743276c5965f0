/*
 * Measures and places the single child of a border, copies the border's settings and reports its
 * brush resource to the garbage collector. Measuring and arranging both take padding from
 * GetEffectiveContentAlignment, so the size asked for and the place given rest on the same values.
 */
#include "UMG/Border.h"

#include "CoreUObject/GarbageCollection.h"
#include "UMG/WidgetLayout.h"
#include "UMG/WidgetTree.h"

IMPLEMENT_ENGINE_CLASS(UBorderSlot, "/Script/UMG", "BorderSlot", 0, "Engine")
IMPLEMENT_ENGINE_CLASS(UBorder, "/Script/UMG", "Border", 0, "Engine")

UBorder::UBorder() {
  bIsVariable = false;
}

void UBorder::CopyFrom(const UVisual& Source, FDuplicationMap& Map) {
  Super::CopyFrom(Source, Map);
  const auto& From = static_cast<const UBorder&>(Source);
  Background = From.Background;
  BrushColor = From.BrushColor;
  ContentColorAndOpacity = From.ContentColorAndOpacity;
  Padding = From.Padding;
  HorizontalAlignment = From.HorizontalAlignment;
  VerticalAlignment = From.VerticalAlignment;
}

FSlotAlignment UBorder::GetEffectiveContentAlignment() const {
  // The slot's settings win as a whole: the border's own padding and alignment are used only when
  // the content slot is not a UBorderSlot, and the two are never mixed.
  if (const auto* BorderSlot = Cast<UBorderSlot>(GetContentSlot())) {
    return BorderSlot->GetContentAlignment();
  }
  return {Padding, HorizontalAlignment, VerticalAlignment};
}

FVector2D UBorder::ComputeDesiredSize(const FWidgetLayout& Layout) const {
  return DesiredSizeWithPadding(Layout, GetContent(), GetEffectiveContentAlignment().Padding);
}

void UBorder::ArrangeChildren(const FWidgetLayout& Layout, const FGeometry& Allotted,
                              TArray<FArrangedChild>& OutChildren) const {
  UWidget* Content = GetContent();
  // A collapsed child gets no entry at all, rather than one of zero size.
  if (IsCollapsed(Content)) return;
  OutChildren.push_back({Content, AlignChild(Allotted, Layout.GetDesiredSize(Content),
                                             GetEffectiveContentAlignment())});
}

void UBorder::ReportNativeReferences(FReferenceCollector& Collector) {
  // Background holds a raw object pointer inside a plain struct, so it is passed to the collector
  // by hand here, before the base class reports its own references.
  Collector.AddReferencedObject(Background.ResourceObject);
  Super::ReportNativeReferences(Collector);
}
