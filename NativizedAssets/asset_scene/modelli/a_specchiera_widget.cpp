/*
 * Supplies the mirror unit's used assets and table row and registers the class. The first grid
 * changes finishes, while the second holds inert buttons.
 */
#include "asset_scene/modelli/a_specchiera_widget.h"

#include "asset_scene/modelli/FinishPanelClass.h"

namespace {
using namespace FinishPanelRows;

constexpr auto UsedAssets = [] {
  using namespace AssetDependency;
  // Counted from 11, k518 is 11, k516 is 12 and k514 is 18, so the first button, with 12, applies
  // k516. The positions in the table are valid for this order only.
  return WoodPanelAssetsWith({k518, k516, tortora, bianco, biancosporco, k536, k512, k514});
}();
// Materials at 11 to 18.

constexpr FFinishPanelTable Table = {
    {"/Game/asset_scene/modelli/a_specchiera_widget", "a_specchiera_widget_C",
     "[9D4B2F7E51A8C3064E2D8B1F7A5C9E36]", EFinishPanelFamily::TwoGroup, "CanvasPanelSlot_2"},
    {.BackgroundAlpha = 0.8f, .bTrailingBox = true},
    {{{"Appendiabiti", EFinishGrid::EightLabels, false, "VerticalBoxSlot_6",
       EightFinishes(WoodLabels, WoodSwatches, "a_specchiera", 0, {12, 17, 18, 11, 16, 15, 14, 13},
                     10)},
      {"Oggetto 02", EFinishGrid::Bare, true, "VerticalBoxSlot_15", TenInert(10)}}},
    UsedAssets};

}  // namespace

CONVERTED_CLASS_ROWS_FROM(a_specchiera_widget_C,
                          FinishPanelClassRows<a_specchiera_widget_C, Table>){};
DEFINE_CONVERTED_CLASS(a_specchiera_widget_C)

a_specchiera_widget_C::a_specchiera_widget_C() : UFinishPanelWidget(Table) {}
