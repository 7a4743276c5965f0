#pragma once
// Panels: widgets that hold children, each child placed by a slot object of the panel's slot
// class; and the content widgets, panels of at most one child.

#include "UMG/Widget.h"

// Padding and alignment of a slot's content within the space that the panel gives it.
struct FSlotAlignment {
  FMargin Padding;
  EHorizontalAlignment HorizontalAlignment = HAlign_Fill;
  EVerticalAlignment VerticalAlignment = VAlign_Fill;
};

class UPanelSlot : public UVisual {
  DECLARE_ENGINE_CLASS(UPanelSlot, UVisual)
 public:
  void ReportNativeReferences(FReferenceCollector& Collector) override;
  void CopyFrom(const UVisual& Source, FDuplicationMap& Map) override;
  virtual FSlotAlignment GetContentAlignment() const { return {}; }

  UPanelWidget* Parent = nullptr;
  UWidget* Content = nullptr;
};

// A slot's own defaults for the padding and alignment of its content.
struct FSlotDefaults {
  FMargin Padding;
  EHorizontalAlignment HorizontalAlignment;
  EVerticalAlignment VerticalAlignment;
};

// The slots that place their content with padding and alignment, starting at their panel's
// defaults. Each slot class derives from this with its defaults and declares its own class.
template <FSlotDefaults Defaults>
class TAlignedSlot : public UPanelSlot {
 public:
  void SetPadding(const FMargin& InPadding) { SetLayoutValue(Padding, InPadding); }
  void SetHorizontalAlignment(EHorizontalAlignment Alignment) {
    SetLayoutValue(HorizontalAlignment, Alignment);
  }
  void SetVerticalAlignment(EVerticalAlignment Alignment) {
    SetLayoutValue(VerticalAlignment, Alignment);
  }

  void CopyFrom(const UVisual& Source, FDuplicationMap& Map) override {
    UPanelSlot::CopyFrom(Source, Map);
    const auto& From = static_cast<const TAlignedSlot&>(Source);
    Padding = From.Padding;
    HorizontalAlignment = From.HorizontalAlignment;
    VerticalAlignment = From.VerticalAlignment;
  }
  FSlotAlignment GetContentAlignment() const override {
    return {Padding, HorizontalAlignment, VerticalAlignment};
  }

  FMargin Padding = Defaults.Padding;
  EHorizontalAlignment HorizontalAlignment = Defaults.HorizontalAlignment;
  EVerticalAlignment VerticalAlignment = Defaults.VerticalAlignment;
};

inline constexpr FSlotDefaults FillSlotDefaults{FMargin(), HAlign_Fill, VAlign_Fill};

class UPanelWidget : public UWidget {
  DECLARE_ENGINE_CLASS(UPanelWidget, UWidget)
 public:
  void ReportNativeReferences(FReferenceCollector& Collector) override;
  // Makes a slot of the panel's slot class for the widget (taken from any parent it has) and
  // appends it; null when the widget is null or the panel holds no more children.
  UPanelSlot* AddChild(UWidget* Content);
  void ReserveChildren(int32 Count) { Slots.reserve(size_t(Count > 0 ? Count : 0)); }
  int32 GetChildrenCount() const { return int32(Slots.size()); }
  // The child at the position, or null when out of range.
  UWidget* GetChildAt(int32 Index) const;
  TArray<UWidget*> GetAllChildren() const;
  // Position of the child, or -1.
  int32 GetChildIndex(const UWidget* Content) const;
  bool HasChild(const UWidget* Content) const { return GetChildIndex(Content) >= 0; }
  bool RemoveChildAt(int32 Index);
  bool RemoveChild(UWidget* Content);
  void ClearChildren();
  bool CanHaveMultipleChildren() const { return bCanHaveMultipleChildren; }
  virtual UClass* GetSlotClass() const { return UPanelSlot::StaticClass(); }

  void CopyFrom(const UVisual& Source, FDuplicationMap& Map) override;

  TArray<UPanelSlot*> Slots;

 protected:
  bool bCanHaveMultipleChildren = true;
};

class UContentWidget : public UPanelWidget {
  DECLARE_ENGINE_CLASS(UContentWidget, UPanelWidget)
 public:
  UContentWidget();
  UWidget* GetContent() const { return GetChildAt(0); }
  UPanelSlot* GetContentSlot() const { return Slots.empty() ? nullptr : Slots[0]; }
  // Replaces the content; returns the new slot (null for a null content).
  UPanelSlot* SetContent(UWidget* Content);
};
