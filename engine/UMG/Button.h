#pragma once
// The button: a clickable content widget with a style, a pressed sound and pointer events.

#include "CoreUObject/ScriptDelegates.h"
#include "UMG/PanelWidget.h"

class UButtonSlot
    : public TAlignedSlot<FSlotDefaults{FMargin(4, 2, 4, 2), HAlign_Center, VAlign_Center}> {
  DECLARE_ENGINE_CLASS(UButtonSlot, UPanelSlot)
};

// The events are also reflected multicast delegate properties of the class ("OnClicked",
// "OnPressed", "OnReleased", "OnHovered", "OnUnhovered"), so that bindings find them by name.
class UButton : public UContentWidget {
  DECLARE_ENGINE_CLASS(UButton, UContentWidget)
 public:
  void ReportNativeReferences(FReferenceCollector& Collector) override;
  void SetStyle(const FButtonStyle& InStyle) { WidgetStyle = InStyle; }
  void SetColorAndOpacity(const FLinearColor& Color) { ColorAndOpacity = Color; }
  void SetBackgroundColor(const FLinearColor& Color) { BackgroundColor = Color; }
  // The pointer is over this button (as the viewport last routed it).
  bool IsHovered() const;
  bool IsPressed() const;
  UClass* GetSlotClass() const override { return UButtonSlot::StaticClass(); }

  void CopyFrom(const UVisual& Source, FDuplicationMap& Map) override;
  FVector2D ComputeDesiredSize(const FWidgetLayout& Layout) const override;
  void ArrangeChildren(const FWidgetLayout& Layout, const FGeometry& Allotted,
                       TArray<FArrangedChild>& OutChildren) const override;
  bool IsPainted() const override { return true; }

  FButtonStyle WidgetStyle;
  FLinearColor ColorAndOpacity = FLinearColor::White();
  FLinearColor BackgroundColor = FLinearColor::White();
  bool IsFocusable = true;

  FMulticastScriptDelegate OnClicked;
  FMulticastScriptDelegate OnPressed;
  FMulticastScriptDelegate OnReleased;
  FMulticastScriptDelegate OnHovered;
  FMulticastScriptDelegate OnUnhovered;
};
