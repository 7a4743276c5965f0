#include "asset_scene/modelli/a_lettosingolo_widget.h"

#include "asset_scene/modelli/FinishPanelClass.h"

namespace {
using namespace FinishPanelRows;

constexpr FFinishPanelTable Table = {
    .PackagePath = "/Game/asset_scene/modelli/a_lettosingolo_widget",
    .ClassName = "a_lettosingolo_widget_C",
    .TextNamespace = "[5E107B554C6096FF1B040FBE9F2AA1F9]",
    .Family = EFinishPanelFamily::ThreeGroup,
    .CanvasSlot = "CanvasPanelSlot_0",
    .BackgroundAlpha = 0.8f,
    .TitlePaddingTop = 40,
    .GridPaddingTop = 0,
    .bTrailingBox = false,
    .Groups = {{
        {"Sponda Letto", EFinishGrid::TenLabels, false, "VerticalBoxSlot_5",
         TenFinishes(LeatherLabels, 2, "a_lettosingolo", 1, LeatherPanelMaterials)},
        {"Oggetto 02", EFinishGrid::Bare, true, "VerticalBoxSlot_15", TenInert(12)},
    }},
    .ListDirectlyUsedAssets = ListUsedAssetsLeatherPanels,
};

}  // namespace

FINISH_PANEL_CLASS(a_lettosingolo_widget_C, Table)
