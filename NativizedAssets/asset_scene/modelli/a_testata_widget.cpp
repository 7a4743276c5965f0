/*
 * Supplies the headboard's used assets and table row and registers the class. Its two grids offer
 * the same eight materials, on slot 0 and slot 1 of the meshes tagged a_testata, with the first
 * and fourth choices exchanged between them.
 */
#include "asset_scene/modelli/a_testata_widget.h"

#include "asset_scene/modelli/FinishPanelClass.h"

namespace {
using namespace FinishPanelRows;

// Two lists in one: the swatch pictures and the materials they apply are placed separately.
// Counted from 11, k516 is 11 and k518 is 15, so the outer face's first button, with 15, applies
// k518 and the inner face's, with 11, applies k516.
constexpr auto UsedAssets = [] {
  using namespace AssetDependency;
  // The wood swatches with the first and fourth exchanged.
  return RangePanelAssets<8>(
      {k518_placeholder, k512_placeholder, k514_placeholder, k516_placeholder, k536_placeholder,
       biancosporco_placeholder, bianco_placeholder, tortora_placeholder},
      {k516, tortora, biancosporco, bianco, k518, k536, k514, k512});
}();
// Swatches at 2 to 9, materials at 11 to 18.

constexpr FFinishPanelTable Table = {
    {"/Game/asset_scene/modelli/a_testata_widget", "a_testata_widget_C",
     "[44D1A568400B574F1EC70DAA9AA0EABD]", EFinishPanelFamily::TwoGroup, "CanvasPanelSlot_2"},
    {.BackgroundAlpha = 0.7f},
    {{{"Testiera Letto Esterno", EFinishGrid::EightLabels, false, "VerticalBoxSlot_13",
       EightFinishes(WoodLabelsSwapped, WoodSwatches, "a_testata", 0,
                     {15, 18, 17, 11, 16, 13, 14, 12}, 10)},
      {"Testiera Letto Interno", EFinishGrid::EightLabels, false, "VerticalBoxSlot_16",
       EightFinishes(WoodLabels, WoodSwatchesSwapped, "a_testata", 1,
                     {11, 18, 17, 15, 16, 13, 14, 12}, 10)}}},
    UsedAssets};

}  // namespace

CONVERTED_CLASS_ROWS_FROM(a_testata_widget_C, FinishPanelClassRows<a_testata_widget_C, Table>){};
DEFINE_CONVERTED_CLASS(a_testata_widget_C)

a_testata_widget_C::a_testata_widget_C() : UFinishPanelWidget(Table) {}
