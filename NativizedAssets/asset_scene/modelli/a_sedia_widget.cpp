#include "asset_scene/modelli/a_sedia_widget.h"

#include "asset_scene/modelli/FinishPanelClass.h"

namespace {
using namespace FinishPanelRows;

constexpr FFinishPanelTable Table = {
    .PackagePath = "/Game/asset_scene/modelli/a_sedia_widget",
    .ClassName = "a_sedia_widget_C",
    .TextNamespace = "[2A6C8E0B3D5F7A9C1E4B6D8F0A2C4E6B]",
    .Family = EFinishPanelFamily::ThreeGroup,
    .CanvasSlot = "CanvasPanelSlot_0",
    .BackgroundAlpha = 0.8f,
    .TitlePaddingTop = 40,
    .GridPaddingTop = 0,
    .bTrailingBox = false,
    .Groups = {{
        {"Sedia", EFinishGrid::TenLabels, false, "VerticalBoxSlot_5",
         TenFinishes(LeatherLabels, 2, "a_sedia", 1, LeatherPanelMaterials)},
        {"Oggetto 02", EFinishGrid::Bare, true, "VerticalBoxSlot_15", TenInert(12)},
    }},
    .ListDirectlyUsedAssets = ListUsedAssetsLeatherPanels,
};

}  // namespace

FINISH_PANEL_CLASS(a_sedia_widget_C, Table)
