#pragma once
// The menus' widget trees as data: one node per widget with the slot that places it and the
// values set on it. One builder turns a node tree into a widget class's template objects.

#include <optional>
#include <string>
#include <vector>

#include "SlateCore/SlateTypes.h"
#include "UMG/CanvasPanel.h"

class UDynamicClass;
class UWidgetTree;
class UWidget;

// The slot object that places a widget in its parent; only the values given are written.
struct FSlotValues {
  const char* Name = nullptr;
  std::optional<FAnchors> Anchors;
  std::optional<FMargin> Offsets;
  std::optional<FMargin> Padding;
  std::optional<EHorizontalAlignment> HorizontalAlignment;
  std::optional<EVerticalAlignment> VerticalAlignment;
  std::optional<ESlateSizeRule> SizeRule;
  std::optional<int32> Row;  // uniform grid cells
  std::optional<int32> Column;
};

struct FTextValues {
  std::string Key;
  const char* Source;
  const char* Typeface;  // null keeps the text block's font as it is
  int32 Size = 0;        // 0 keeps the text block's default
  bool bCentred = true;
  bool bClassFont = true;  // the class's font; otherwise the text block's default font object
};

struct FImageValues {
  int32 UsedAsset;  // position in the class's used-asset list
  FVector2D ImageSize;
};

struct FBorderValues {
  std::optional<FMargin> Padding;
  std::optional<ESlateBrushDrawType> DrawAs;
  std::optional<FLinearColor> BrushColor;
  std::optional<FLinearColor> Tint;
  std::optional<EHorizontalAlignment> HorizontalAlignment;
  std::optional<EVerticalAlignment> VerticalAlignment;
};

// How a button hides its background; every button also gets the class's click sound.
enum class EButtonLook : uint8 {
  ClearBackground,         // BackgroundColor (1, 1, 1, 0)
  ClearBackgroundNoHover,  // the same, and the hovered brush draws nothing (menu columns)
  ClearStateBrushes,       // normal, hovered and pressed brushes tinted (1, 1, 1, 0) (bar buttons)
};

struct FWidgetNode {
  UClass* (*Class)() = nullptr;
  const char* Name = nullptr;
  FSlotValues Slot;
  std::optional<FTextValues> Text;
  std::optional<FImageValues> Image;
  std::optional<FBorderValues> Border;
  EButtonLook ButtonLook = EButtonLook::ClearBackground;
  std::optional<FVector2D> Scale;
  std::optional<FVector2D> Translation;
  std::optional<FVector2D> SpacerSize;
  std::optional<bool> bIsVariable;
  std::optional<ESlateVisibility> Visibility;
  std::vector<FWidgetNode> Children;
};

// What every text and button of one class shares.
struct FTreeStyle {
  const char* TextNamespace;
  int32 FontAsset;   // position of the menu font in the used-asset list
  int32 ClickAsset;  // position of the click sound
};

// Object flags of the tree's widgets and slots, and of the tree object itself.
inline constexpr uint32 TemplateObjectFlags = 0x280008;
inline constexpr uint32 WidgetTreeObjectFlags = 9;

// Builds the tree below Root depth-first (a panel is attached to its slot only after all its
// children are attached to it) and returns the root widget.
UWidget* BuildWidgetTree(UDynamicClass* Class, UWidgetTree* Tree, const FWidgetNode& Root,
                         const FTreeStyle& Style);
