#pragma once
// UWidget: the base of every widget, with its slot in the parent panel, visibility, opacity and
// render transform; and the per-class hooks for copying a template and for layout.

#include "Core/Math.h"
#include "CoreUObject/Class.h"
#include "SlateCore/SlateTypes.h"

class UPanelSlot;
class UPanelWidget;
class UUserWidget;
class FDuplicationMap;
class FWidgetLayout;
struct FArrangedChild;

// Base of widgets and slots: what a template copy duplicates.
class UVisual : public UObject {
  DECLARE_ENGINE_CLASS(UVisual, UObject)
 public:
  // Copies the values of a source of the same class; references to objects of the copied tree
  // are remapped through the map, any other reference is kept.
  virtual void CopyFrom(const UVisual& Source, FDuplicationMap& Map);
  // Tells the viewport that its arrangement is stale. The setters of layout values, visibility,
  // content and children call it; code that writes such a member directly calls it too.
  void InvalidateLayout() const;

 protected:
  // Writes a member that layout or hit testing reads, and marks the arrangement stale.
  template <typename TMember, typename TValue>
  void SetLayoutValue(TMember& Member, TValue&& Value) {
    Member = std::forward<TValue>(Value);
    InvalidateLayout();
  }
};

struct FWidgetTransform {
  FVector2D Translation;
  FVector2D Scale{1, 1};
  FVector2D Shear;
  float Angle = 0;

  bool IsIdentity() const {
    return Translation == FVector2D() && Scale == FVector2D(1, 1) && Shear == FVector2D() &&
           Angle == 0;
  }
};

class UWidget : public UVisual {
  DECLARE_ENGINE_CLASS(UWidget, UVisual)
 public:
  void ReportNativeReferences(FReferenceCollector& Collector) override;
  // A change is recorded in the engine's change trace.
  void SetVisibility(ESlateVisibility InVisibility);
  ESlateVisibility GetVisibility() const { return Visibility; }
  // Visible, HitTestInvisible or SelfHitTestInvisible: the widget itself is drawn.
  bool IsVisible() const { return IsDrawnVisibility(Visibility); }
  void SetRenderOpacity(float InOpacity) { SetLayoutValue(RenderOpacity, InOpacity); }
  float GetRenderOpacity() const { return RenderOpacity; }
  void SetRenderTransform(const FWidgetTransform& Transform) {
    SetLayoutValue(RenderTransform, Transform);
  }
  void SetRenderScale(FVector2D Scale) { SetLayoutValue(RenderTransform.Scale, Scale); }
  void SetRenderTranslation(FVector2D Translation) {
    SetLayoutValue(RenderTransform.Translation, Translation);
  }
  void SetRenderTransformPivot(FVector2D Pivot) { SetLayoutValue(RenderTransformPivot, Pivot); }
  void SetIsEnabled(bool bInIsEnabled) { bIsEnabled = bInIsEnabled; }
  bool GetIsEnabled() const { return bIsEnabled; }

  UPanelWidget* GetParent() const;
  // Detaches the widget from its parent panel, or from the viewport for a user widget there.
  virtual void RemoveFromParent();

  void CopyFrom(const UVisual& Source, FDuplicationMap& Map) override;

  // Layout: the size the widget asks for, from its content (children through the layout).
  virtual FVector2D ComputeDesiredSize(const FWidgetLayout& Layout) const;
  // Layout: the rectangles of the children within the widget's own rectangle, in paint order.
  virtual void ArrangeChildren(const FWidgetLayout& Layout, const FGeometry& Allotted,
                               TArray<FArrangedChild>& OutChildren) const;
  // Draws something of its own (a picture, a background, a text); used to tell whether the
  // pointer is over the interface.
  virtual bool IsPainted() const { return false; }
  // The text it shows, for screen listings; empty for widgets without text.
  virtual std::string GetDisplayText() const { return {}; }

  UPanelSlot* Slot = nullptr;
  // Class defaults, as the engine's:
  //   SelfHitTestInvisible  canvas, horizontal and vertical box, overlay, uniform grid, widget
  //                         switcher, text block, spacer, user widget (children may take the
  //                         pointer, the widget itself lets it through)
  //   Visible               image, border, button (they take the pointer)
  ESlateVisibility Visibility = ESlateVisibility::Visible;
  float RenderOpacity = 1.0f;
  FWidgetTransform RenderTransform;
  FVector2D RenderTransformPivot{0.5f, 0.5f};
  bool bIsVariable = true;
  bool bIsEnabled = true;
};
