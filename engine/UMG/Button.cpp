/*
 * Connects the button to reflection, pointer state, layout and garbage collection. The button
 * stores no hover or press flag: both queries compare it with the one button the viewport
 * currently names. Layout is handed to helpers that work on the slots, and the style's resources
 * are reported to the collector one by one.
 */
#include "UMG/Button.h"

#include "CoreUObject/GarbageCollection.h"
#include "CoreUObject/Property.h"
#include "UMG/GameViewport.h"
#include "UMG/WidgetLayout.h"
#include "UMG/WidgetTree.h"

namespace {
// Each property finds its delegate inside a UButton by byte offset, so a name must stay paired
// with its own member. Bindings look events up by these strings, so renaming one breaks them.
void RegisterButtonNatives(UClass* Class) {
  const std::pair<const char*, int32> Events[] = {
      {"OnClicked", STRUCT_OFFSET(UButton, OnClicked)},
      {"OnPressed", STRUCT_OFFSET(UButton, OnPressed)},
      {"OnReleased", STRUCT_OFFSET(UButton, OnReleased)},
      {"OnHovered", STRUCT_OFFSET(UButton, OnHovered)},
      {"OnUnhovered", STRUCT_OFFSET(UButton, OnUnhovered)},
  };
  for (const auto& [Name, Offset] : Events) {
    Class->AddProperty(new FMulticastDelegateProperty(FName(Name), CPF_BlueprintVisible, Offset));
  }
}
}  // namespace

IMPLEMENT_ENGINE_CLASS(UButtonSlot, "/Script/UMG", "ButtonSlot", 0, "Engine")
IMPLEMENT_ENGINE_CLASS_WITH_NATIVES(UButton, "/Script/UMG", "Button", 0, "Engine",
                                    &RegisterButtonNatives)

bool UButton::IsHovered() const {
  return FGameViewport::Get().GetHoveredButton() == this;
}
// At most one button is pressed at a time, because the viewport returns a single pointer.
bool UButton::IsPressed() const {
  return FGameViewport::Get().GetPressedButton() == this;
}

// The events are not copied: every copy gets its own bindings.
void UButton::CopyFrom(const UVisual& Source, FDuplicationMap& Map) {
  Super::CopyFrom(Source, Map);
  const auto& From = static_cast<const UButton&>(Source);
  // Copies the resource pointers inside the brushes and sounds as they are, so the copy shares
  // those objects with its source.
  WidgetStyle = From.WidgetStyle;
  ColorAndOpacity = From.ColorAndOpacity;
  BackgroundColor = From.BackgroundColor;
  IsFocusable = From.IsFocusable;
}

FVector2D UButton::ComputeDesiredSize(const FWidgetLayout& Layout) const {
  return MaxDesiredSizeOfSlots(Layout, Slots);
}

void UButton::ArrangeChildren(const FWidgetLayout& Layout, const FGeometry& Allotted,
                              TArray<FArrangedChild>& OutChildren) const {
  ArrangeSlotsInRect(Layout, Slots, Allotted, OutChildren);
}

void UButton::ReportNativeReferences(FReferenceCollector& Collector) {
  // The style is a plain struct with raw object pointers, so each one is reported by hand. These
  // four brushes and two sounds are all that FButtonStyle holds; a resource added there must be
  // added here too.
  for (FSlateBrush* Brush :
       {&WidgetStyle.Normal, &WidgetStyle.Hovered, &WidgetStyle.Pressed, &WidgetStyle.Disabled}) {
    Collector.AddReferencedObject(Brush->ResourceObject);
  }
  Collector.AddReferencedObject(WidgetStyle.PressedSlateSound.ResourceObject);
  Collector.AddReferencedObject(WidgetStyle.HoveredSlateSound.ResourceObject);
  Super::ReportNativeReferences(Collector);
}
