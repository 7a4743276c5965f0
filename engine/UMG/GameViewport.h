#pragma once
// The game viewport: the user widgets on the screen in z-order, their layout in layout units,
// the hit rule, and the pointer (hover, press, click) routed to buttons.
//
// The hit rule, as the engine's: the topmost hit-testable widget under the pointer takes the
// event, which then goes up its ancestors to the first one that handles it (a button). Nothing
// beneath that widget receives it, neither another widget nor the scene. A widget is
// hit-testable when its own visibility is Visible and every ancestor's is Visible or
// SelfHitTestInvisible (class defaults: Widget.h). Hover follows the same rule.

#include <optional>

#include "CoreUObject/GarbageCollection.h"
#include "UMG/WidgetLayout.h"

class UButton;
class UUserWidget;

struct FViewportHit {
  // The topmost hit-testable widget under the point, which takes the pointer; null where the
  // pointer belongs to the scene.
  UWidget* Widget = nullptr;
  // The first button among that widget and its ancestors, which handles the event; null when
  // none does (the interface still took the event).
  UButton* Button = nullptr;

  bool TookPointer() const { return Widget != nullptr; }
};

// One widget of the screen listing.
struct FWidgetLine {
  UWidget* Widget = nullptr;
  UUserWidget* Owner = nullptr;
  FName Name;
  std::string ClassName;
  std::string Text;
  bool bHasColor = false;
  FLinearColor Color;
  FGeometry Geometry;
  // A button that takes the pointer at its centre (nothing hit-testable covers it there).
  bool bClickable = false;
};

class FGameViewport : public FGCObject {
 public:
  // Engine state (Launch/EngineState.h).
  static FGameViewport& Get();

  // The widgets on the screen stay alive while they are there.
  void AddReferencedObjects(FReferenceCollector& Collector) override;

  // Higher z-orders are on top; of equal z-orders the later added is on top. A widget already
  // in the viewport stays where it is.
  void AddWidget(UUserWidget* Widget, int32 ZOrder);
  bool RemoveWidget(const UUserWidget* Widget);
  bool Contains(const UUserWidget* Widget) const;
  // Bottom to top.
  TArray<UUserWidget*> GetWidgets() const;
  // Removes every widget and forgets the hovered and pressed buttons (no events).
  void Clear();
  // Clear, and forgets the pointer and the sounds played.
  void Reset();

  // Resolution height / 1080, from the engine's resolution.
  float GetDPIScale() const;
  // The resolution in layout units.
  FVector2D GetLayoutSize() const;
  FVector2D PixelToLayout(FVector2D Pixel) const { return Pixel * (1.0f / GetDPIScale()); }
  FVector2D LayoutToPixel(FVector2D Point) const { return Point * GetDPIScale(); }

  // Every placed widget of the viewport widgets, in paint order (bottom first). The screen is
  // arranged once and reused by hit tests, hover and listings, across frames, until it is
  // stale: a widget changed (InvalidateLayout), the viewport's widgets or the resolution
  // changed, or the collector freed objects. The reference holds until the next change.
  const TArray<FArrangedWidget>& ArrangeWidgets() const;
  void InvalidateLayout() { bArrangementStale = true; }
  // How many times the screen has been arranged.
  uint64 GetArrangeCount() const { return ArrangeCount; }
  FViewportHit HitTest(FVector2D LayoutPoint) const;
  static FViewportHit HitTestArranged(const TArray<FArrangedWidget>& Arranged,
                                      FVector2D LayoutPoint);

  // Moves the pointer (layout units); a change of the button under it fires OnUnhovered on the
  // one left, then OnHovered on the new one. True when a widget took the pointer.
  bool SetPointerPosition(FVector2D LayoutPoint);
  FVector2D GetPointerPosition() const { return PointerPosition; }
  bool HasPointer() const { return bHasPointer; }
  // Hit-tests the pointer again where it is (widgets may have moved, shown or hidden). True when
  // a widget took the pointer.
  bool RefreshHover();
  // A press on a button fires OnPressed and plays its pressed sound. True when a widget took the
  // press (the scene then gets nothing of it).
  bool PointerDown();
  // The release of a pressed button fires OnReleased, then OnClicked when the pointer is still on
  // it; a button collapsed or hidden meanwhile gets neither. True when a widget took the release.
  bool PointerUp();
  UButton* GetHoveredButton() const;
  UButton* GetPressedButton() const;

  // The interface sounds played so far, oldest first (freed sounds are left out).
  TArray<UObject*> GetPlayedSounds() const;
  void ClearPlayedSounds() { PlayedSounds.clear(); }

  // The drawn widgets of every viewport widget (texts, images, borders with a brush, buttons),
  // top to bottom and left to right by their rectangles.
  TArray<FWidgetLine> DescribeScreen() const;
  // The topmost drawn widget of that name, or null.
  UWidget* FindVisibleWidgetByName(FName Name) const;
  // The same for a typed name, looked up without adding it to the names.
  UWidget* FindVisibleWidgetByTypedName(std::string_view Name) const;
  // The drawn rectangle of a placed widget of a viewport widget.
  std::optional<FGeometry> GetWidgetGeometry(const UWidget* Widget) const;
  std::optional<FVector2D> GetWidgetCenter(const UWidget* Widget) const;

 private:
  struct FEntry {
    TWeakObjectPtr<UUserWidget> Widget;
    int32 ZOrder = 0;
  };
  friend struct FEngineState;
  FGameViewport() = default;
  void PlaySound(const FSlateSound& Sound);
  void UpdateHover(UButton* NewHovered);
  bool IsButtonHitTestable(const UButton* Button) const;

  TArray<FEntry> Entries;
  FVector2D PointerPosition;
  bool bHasPointer = false;
  TWeakObjectPtr<UButton> HoveredButton;
  TWeakObjectPtr<UButton> PressedButton;
  TArray<TWeakObjectPtr<UObject>> PlayedSounds;

  // The last arrangement and what it was made for.
  mutable TArray<FArrangedWidget> Arrangement;
  mutable bool bArrangementStale = true;
  mutable uint64 ArrangedCollection = 0;
  mutable FVector2D ArrangedLayoutSize;
  mutable uint64 ArrangeCount = 0;
};
