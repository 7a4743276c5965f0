#include "asset_scene/modelli/a_portavaligia_widget.h"

#include "asset_scene/modelli/FinishPanelClass.h"

namespace {
using namespace FinishPanelRows;

constexpr FFinishPanelTable Table = {
    .PackagePath = "/Game/asset_scene/modelli/a_portavaligia_widget",
    .ClassName = "a_portavaligia_widget_C",
    .TextNamespace = "[E19059C9428D59D65290629C696A3EE9]",
    .Family = EFinishPanelFamily::ThreeGroup,
    .CanvasSlot = "CanvasPanelSlot_0",
    .BackgroundAlpha = 0.8f,
    .TitlePaddingTop = 40,
    .GridPaddingTop = 0,
    .bTrailingBox = true,
    .Groups = {{
        {"Portavaligia Appoggio", EFinishGrid::EightLabels, false, "VerticalBoxSlot_5",
         EightFinishes(WoodLabels, WoodSwatches, "a_portavaligia", 0, WoodPanelMaterials, 10)},
        {"Portavaligia Schienale", EFinishGrid::EightLabels, false, "VerticalBoxSlot_15",
         EightFinishes(WoodLabelsSwapped, WoodSwatchesSwapped, "a_portavaligia", 1,
                       WoodPanelMaterialsSwapped, 10)},
    }},
    .ListDirectlyUsedAssets = ListUsedAssetsWoodPanels,
};

}  // namespace

FINISH_PANEL_CLASS(a_portavaligia_widget_C, Table)
