#pragma once
// The widget tree of a finish panel, made from its row: a dark column at the right edge with
// the title "Personalizza", a separator, two titled grids of swatch buttons and "Chiudi Menu".

#include "Shared/Runtime/WidgetTreeData.h"
#include "asset_scene/modelli/FinishPanelTable.h"

// Used-asset positions that every panel's tree reads.
namespace FinishPanelAssets {
inline constexpr int32 Font = 0;
inline constexpr int32 ClickSound = 1;
}  // namespace FinishPanelAssets

FWidgetNode FinishPanelTree(const FFinishPanelTable& Table);
FTreeStyle FinishPanelTreeStyle(const FFinishPanelTable& Table);
