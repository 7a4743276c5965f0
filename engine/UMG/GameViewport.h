#pragma once
// The game viewport: the user widgets on the screen in z-order, their layout in layout units,
// the hit rule, and the pointer (hover, press, click) routed to buttons.

#include <optional>

#include "UMG/WidgetLayout.h"

class UButton;
class UUserWidget;

struct FViewportHit {
  // The top button that receives pointer events at the point, or null.
  UButton* Button = nullptr;
  // The point lies over a drawn, Visible widget of a viewport widget (an image, a border with a
  // brush, a button, a text): pointer input there belongs to the interface, not the scene.
  bool bOverUI = false;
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
  // A button that receives pointer events.
  bool bClickable = false;
};

class FGameViewport {
 public:
  static FGameViewport& Get();

  // Higher z-orders are on top; of equal z-orders the later added is on top. A widget already
  // in the viewport stays where it is.
  void AddWidget(UUserWidget* Widget, int32 ZOrder);
  bool RemoveWidget(const UUserWidget* Widget);
  bool Contains(const UUserWidget* Widget) const;
  // Bottom to top.
  TArray<UUserWidget*> GetWidgets() const;
  // Removes every widget and forgets the hovered and pressed buttons (no events).
  void Clear();

  // Resolution height / 1080, from the engine's resolution.
  float GetDPIScale() const;
  // The resolution in layout units.
  FVector2D GetLayoutSize() const;
  FVector2D PixelToLayout(FVector2D Pixel) const { return Pixel * (1.0f / GetDPIScale()); }
  FVector2D LayoutToPixel(FVector2D Point) const { return Point * GetDPIScale(); }

  // Every placed widget of the viewport widgets, in paint order (bottom first).
  TArray<FArrangedWidget> ArrangeWidgets() const;
  FViewportHit HitTest(FVector2D LayoutPoint) const;

  // Moves the pointer (layout units); a change of the button under it fires OnUnhovered on the
  // one left, then OnHovered on the new one.
  void SetPointerPosition(FVector2D LayoutPoint);
  FVector2D GetPointerPosition() const { return PointerPosition; }
  bool HasPointer() const { return bHasPointer; }
  // Hit-tests the pointer again where it is (widgets may have moved, shown or hidden).
  void RefreshHover();
  // A press on a button fires OnPressed and plays its pressed sound. True when the press
  // belongs to the interface (a button or a drawn Visible widget under the pointer).
  bool PointerDown();
  // The release of a pressed button fires OnReleased, then OnClicked when the pointer is still on
  // it; a button collapsed or hidden meanwhile gets neither. True when the release belongs to the
  // interface.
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
  // The drawn rectangle of a placed widget of a viewport widget.
  std::optional<FGeometry> GetWidgetGeometry(const UWidget* Widget) const;
  std::optional<FVector2D> GetWidgetCenter(const UWidget* Widget) const;

 private:
  struct FEntry {
    TWeakObjectPtr<UUserWidget> Widget;
    int32 ZOrder = 0;
  };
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
};
