/*
 * Fills one constexpr table with the looks, groups and assets of the generic panel. The class rows
 * and the widget's constructor both read that table, so an edit to it reaches both.
 */
#include "asset_data/Interazioni/cambiomateriale/cambiomateriale_widget.h"

#include "asset_scene/modelli/FinishPanelClass.h"

namespace {
using namespace FinishPanelRows;

// The font, the click sound and the generic swatch: no finish is configured.
constexpr auto UsedAssets = [] {
  using namespace AssetDependency;
  return UsedAssetRows<3>({AvenirNextLTPro, MouseClick_Cue, cambiomateriale_placeholder});
}();

// Both groups pass 2 to TenInert, which matches the place of cambiomateriale_placeholder in
// UsedAssets, counted from 0; keep them in step.
constexpr FFinishPanelTable Table = {
    {"/Game/asset_data/Interazioni/cambiomateriale/cambiomateriale_widget",
     "cambiomateriale_widget_C", "[CABF75C846E2B5C4F25949A187475DA9]", EFinishPanelFamily::TwoGroup,
     "CanvasPanelSlot_2"},
    {.BackgroundAlpha = 0.7f, .TitlePaddingTop = 50, .GridPaddingTop = 20},
    {{{"Oggetto 01", EFinishGrid::Bare, false, "VerticalBoxSlot_5", TenInert(2)},
      {"Oggetto 02", EFinishGrid::Bare, false, "VerticalBoxSlot_15", TenInert(2)}}},
    UsedAssets};

}  // namespace

CONVERTED_CLASS_ROWS_FROM(cambiomateriale_widget_C,
                          FinishPanelClassRows<cambiomateriale_widget_C, Table>){};
DEFINE_CONVERTED_CLASS(cambiomateriale_widget_C)

cambiomateriale_widget_C::cambiomateriale_widget_C() : UFinishPanelWidget(Table) {}
