/*
 * Supplies the bedside panel's used assets and its constant table row, then registers the class
 * with them; clicks, closing and hover colours come from the base class.
 */
#include "asset_scene/modelli/a_comodino_widget.h"

#include "asset_scene/modelli/FinishPanelClass.h"

namespace {
using namespace FinishPanelRows;

constexpr auto UsedAssets = [] {
  using namespace AssetDependency;
  // The order here decides what the numbers in the table mean. Counting from 11, k518 is 11,
  // tortora 12 and k516 15, so the first button of "Comodino" applies k516 and that of the drawer
  // k518.
  return WoodPanelAssetsWith({k518, tortora, biancosporco, bianco, k516, k536, k514, k512});
}();
// Materials at 11 to 18.

constexpr FFinishPanelTable Table = {
    {"/Game/asset_scene/modelli/a_comodino_widget", "a_comodino_widget_C",
     "[7C2E9B414D0A3F86B5E1C7D29A4F6E03]", EFinishPanelFamily::TwoGroup, "CanvasPanelSlot_2"},
    {.BackgroundAlpha = 0.7f},
    {{{"Comodino", EFinishGrid::EightLabels, false, "VerticalBoxSlot_5",
       EightFinishes(WoodLabels, WoodSwatches, "a_comodino", 0, {15, 18, 17, 11, 16, 13, 14, 12},
                     10)},
      {"Comodino Cassetto", EFinishGrid::EightLabels, false, "VerticalBoxSlot_15",
       EightFinishes(WoodLabelsSwapped, WoodSwatchesSwapped, "a_comodino", 1,
                     {11, 18, 17, 15, 16, 13, 14, 12}, 10)}}},
    UsedAssets};

}  // namespace

CONVERTED_CLASS_ROWS_FROM(a_comodino_widget_C, FinishPanelClassRows<a_comodino_widget_C, Table>){};
DEFINE_CONVERTED_CLASS(a_comodino_widget_C)

a_comodino_widget_C::a_comodino_widget_C() : UFinishPanelWidget(Table) {}
