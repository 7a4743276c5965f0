#pragma once
// UWidget: the base of every widget, with its slot in the parent panel, visibility, opacity and
// render transform.

#include "Core/Math.h"
#include "CoreUObject/Class.h"
#include "SlateCore/SlateTypes.h"

class UPanelSlot;
class UPanelWidget;
class UUserWidget;

class UVisual : public UObject {
  DECLARE_ENGINE_CLASS(UVisual, UObject)
};

struct FWidgetTransform {
  FVector2D Translation;
  FVector2D Scale{1, 1};
  FVector2D Shear;
  float Angle = 0;
};

class UWidget : public UVisual {
  DECLARE_ENGINE_CLASS(UWidget, UVisual)
 public:
  void SetVisibility(ESlateVisibility InVisibility) { Visibility = InVisibility; }
  ESlateVisibility GetVisibility() const { return Visibility; }
  void SetRenderOpacity(float InOpacity) { RenderOpacity = InOpacity; }
  float GetRenderOpacity() const { return RenderOpacity; }
  UPanelWidget* GetParent() const;
  // Detaches the widget from its parent panel, or from the viewport for a user widget there.
  virtual void RemoveFromParent();

  UPanelSlot* Slot = nullptr;
  ESlateVisibility Visibility = ESlateVisibility::Visible;
  float RenderOpacity = 1.0f;
  FWidgetTransform RenderTransform;
  FVector2D RenderTransformPivot{0.5f, 0.5f};
  bool bIsVariable = true;
  bool bIsEnabled = true;
};
