#pragma once
// The in-game menu's widget tree as data, for the walkthrough and the floor plan: instructions,
// the "Menu" and "Guida" bars, the main menu column and the display settings column.

#include "Shared/WidgetTreeData.h"

enum class EInGameMenuVariant { Walkthrough, FloorPlan };

// Positions in the used-asset lists of both in-game menus.
namespace InGameMenuAssets {
inline constexpr int32 Font = 0;
// data_immagine01 and data_immagine02; data_immagine03 and data_immagine04 in the floor plan.
inline constexpr int32 InstructionsPicture01 = 1;
inline constexpr int32 InstructionsPicture02 = 2;
inline constexpr int32 MouseClick = 3;
inline constexpr int32 DataImmagine06 = 4;
inline constexpr int32 DataImmagine07 = 5;
inline constexpr int32 Immagine03 = 6;
inline constexpr int32 DataImmagine05 = 7;
}  // namespace InGameMenuAssets

const FWidgetNode& InGameMenuTree(EInGameMenuVariant Variant);
const FTreeStyle& InGameMenuTreeStyle(EInGameMenuVariant Variant);
