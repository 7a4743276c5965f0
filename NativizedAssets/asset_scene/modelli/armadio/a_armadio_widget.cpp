#include "asset_scene/modelli/armadio/a_armadio_widget.h"

#include "asset_scene/modelli/FinishPanelClass.h"

namespace {
using namespace FinishPanelRows;

constexpr FFinishPanelTable Table = {
    .PackagePath = "/Game/asset_scene/modelli/armadio/a_armadio_widget",
    .ClassName = "a_armadio_widget_C",
    .TextNamespace = "[3B0F6A2E4C1D8E5F9A7B2C4D6E8F0A1B]",
    .Family = EFinishPanelFamily::ThreeGroup,
    .CanvasSlot = "CanvasPanelSlot_0",
    .BackgroundAlpha = 0.7f,
    .TitlePaddingTop = 40,
    .GridPaddingTop = 0,
    .bTrailingBox = false,
    .Groups = {{
        {"Armadio", EFinishGrid::EightLabels, false, "VerticalBoxSlot_5",
         EightFinishes(WoodLabels, WoodSwatches, "a_armadio_struttura", 0, WoodPanelMaterials, 10)},
        {"Armadio Ante", EFinishGrid::EightLabels, false, "VerticalBoxSlot_15",
         EightFinishes(WoodLabelsSwapped, WoodSwatchesSwapped, "a_armadio_ante", 0,
                       WoodPanelMaterialsSwapped, 10)},
    }},
    .ListDirectlyUsedAssets = ListUsedAssetsWoodPanels,
};

}  // namespace

FINISH_PANEL_CLASS(a_armadio_widget_C, Table)
