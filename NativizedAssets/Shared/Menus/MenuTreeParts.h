#pragma once
// Parts that the menus' widget trees share: canvas panels, texts, pictures, divider bars,
// labelled buttons, the menu column at the left edge and the display-settings column.

#include <array>

#include "Shared/Runtime/WidgetTreeData.h"

namespace MenuTreeParts {

inline constexpr FLinearColor Dimmed{0, 0, 0, 0.8f};

// A horizontal box on the root canvas; every panel is a member variable of its menu.
FWidgetNode Panel(const char* Name, const char* SlotName, FAnchors Anchors, FMargin Offsets,
                  std::vector<FWidgetNode> Children);
FWidgetNode Text(const char* Name, FSlotValues Slot, FTextValues Value, bool bIsVariable = false);
FWidgetNode Picture(const char* Name, FSlotValues Slot, int32 Asset, FVector2D Size,
                    std::optional<FVector2D> Scale = std::nullopt);
// A border without content: a white bar across its slot, flattened by its render scale.
FWidgetNode Divider(const char* Name, FSlotValues Slot, FVector2D Scale = {1, 0.7f});
// The slot of a divider under a column heading.
FSlotValues HeadingDividerSlot(const char* SlotName);
// A button whose label, a member variable, sits in ButtonSlot_0 with no padding, filling
// vertically.
FWidgetNode LabelledButton(const char* Name, FSlotValues Slot, const char* LabelName,
                           FTextValues Label, EButtonLook Look);

// The menu column: a panel at the left edge, 640 wide and full height, holding a dimmed border
// and in it a vertical box with the column's children.
struct FMenuColumnNames {
  const char* Panel;
  const char* PanelSlot;
  const char* Border;
  const char* Column;
};
FWidgetNode MenuColumnPanel(const FMenuColumnNames& Names, std::vector<FWidgetNode> Children);
// The same column placed and tinted otherwise (the finish panels' column at the right edge).
struct FColumnPlacement {
  FAnchors Anchors;
  FMargin Offsets;
  FLinearColor Background;
};
FWidgetNode ColumnPanel(const FMenuColumnNames& Names, const FColumnPlacement& Placement,
                        std::vector<FWidgetNode> Children);
// The column's heading (VerticalBoxSlot_0), its divider (VerticalBoxSlot_1), a button of the
// column at a distance from the one above, and the logo at its foot (VerticalBoxSlot_2).
FWidgetNode MenuHeading(const char* Name, FTextValues Value);
FWidgetNode MenuDivider(const char* Name);
FWidgetNode MenuButton(const char* Name, const char* SlotName, float Top,
                       std::optional<EHorizontalAlignment> Alignment, const char* LabelName,
                       FTextValues Label);
FWidgetNode MenuLogo(const char* Name, int32 Asset);

// The display-settings column "pannello_menu02" right of the menu column: a picture, the
// resolution heading, divider and three buttons, the quality heading, divider and four buttons.
// Only the names of its border, box, picture, headings and dividers and the text keys differ
// between the menus; the buttons and their labels carry the same names in all of them.
struct FSettingsColumnSpec {
  const char* Border;
  const char* Column;
  const char* Picture;
  int32 PictureAsset;
  const char* ResolutionHeading;
  const char* ResolutionDivider;
  const char* QualityHeading;
  const char* QualityDivider;
  // In column order: the resolution heading, "Full HD", "Half HD", "HD", the quality heading,
  // "Fotorealistica", "Molto Alta", "Alta", "Media".
  std::array<const char*, 9> Keys;
};
FWidgetNode SettingsColumnPanel(const FSettingsColumnSpec& Spec);

}  // namespace MenuTreeParts
