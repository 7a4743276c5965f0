#include "asset_scene/modelli/a_scrivania_widget.h"

#include "asset_scene/modelli/FinishPanelClass.h"

namespace {
using namespace FinishPanelRows;

constexpr FFinishPanelTable Table = {
    .PackagePath = "/Game/asset_scene/modelli/a_scrivania_widget",
    .ClassName = "a_scrivania_widget_C",
    .TextNamespace = "[F8AA7A12424A814D8C8425875AF7320C]",
    .Family = EFinishPanelFamily::ThreeGroup,
    .CanvasSlot = "CanvasPanelSlot_0",
    .BackgroundAlpha = 0.8f,
    .TitlePaddingTop = 40,
    .GridPaddingTop = 0,
    .bTrailingBox = true,
    .Groups = {{
        {"Scrivania", EFinishGrid::EightLabels, false, "VerticalBoxSlot_5",
         EightFinishes(WoodLabels, WoodSwatches, "a_scrivania", 0, WoodPanelMaterials, 10)},
        {"Scrivania Anta", EFinishGrid::EightLabels, false, "VerticalBoxSlot_15",
         EightFinishes(WoodLabelsSwapped, WoodSwatchesSwapped, "a_scrivania", 1,
                       WoodPanelMaterialsSwapped, 10)},
    }},
    .ListDirectlyUsedAssets = ListUsedAssetsWoodPanels,
};

}  // namespace

FINISH_PANEL_CLASS(a_scrivania_widget_C, Table)
