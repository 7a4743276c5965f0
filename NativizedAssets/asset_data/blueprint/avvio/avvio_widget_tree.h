#pragma once
// The launch menu's widget tree as data: splash, menu background, main menu column, display
// options column and loading screen.

#include "Shared/Runtime/WidgetTreeData.h"

// Positions in the launch menu's used-asset list.
namespace AvvioWidgetAssets {
inline constexpr int32 Immagine01 = 0;
inline constexpr int32 Immagine02 = 1;
inline constexpr int32 Font = 2;
inline constexpr int32 MouseClick = 3;
inline constexpr int32 Immagine03 = 4;
inline constexpr int32 DataImmagine05 = 5;
}  // namespace AvvioWidgetAssets

const FWidgetNode& AvvioWidgetTree();
const FTreeStyle& AvvioWidgetTreeStyle();
