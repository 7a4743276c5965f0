/*
 * Supplies the double bed's used assets and table row and registers the class. Only the first grid
 * has finishes; the second is filled with inert buttons.
 */
#include "asset_scene/modelli/a_lettomatrimoniale_widget.h"

#include "asset_scene/modelli/FinishPanelClass.h"

namespace {
using namespace FinishPanelRows;

constexpr auto UsedAssets = [] {
  using namespace AssetDependency;
  // The table picks materials by their position in this list, counted from 13: ecopelle2946 is 13,
  // ecopelle263 is 14 and ecopelle2275 is 22. The first button, with 14, therefore applies
  // ecopelle263, and moving an entry here changes what the buttons apply.
  return LeatherPanelAssetsWith({ecopelle2946, ecopelle263, ecopelle342, ecopelle817, ecopelle5396,
                                 ecopelle5214, ecopelle3172, ecopelle3068, ecopelle2419,
                                 ecopelle2275});
}();
// Materials at 13 to 22.

constexpr FFinishPanelTable Table = {
    {"/Game/asset_scene/modelli/a_lettomatrimoniale_widget", "a_lettomatrimoniale_widget_C",
     "[AF88E8A149A735F762FE8EB7570F9318]", EFinishPanelFamily::TwoGroup, "CanvasPanelSlot_2"},
    {.BackgroundAlpha = 0.8f},
    {{{"Sponda Letto", EFinishGrid::TenLabels, false, "VerticalBoxSlot_5",
       TenFinishes(LeatherLabels, 2, "a_lettomatrimoniale", 1,
                   {14, 21, 22, 13, 20, 19, 18, 17, 16, 15})},
      {"Oggetto 02", EFinishGrid::Bare, true, "VerticalBoxSlot_15", TenInert(12)}}},
    UsedAssets};

}  // namespace

CONVERTED_CLASS_ROWS_FROM(a_lettomatrimoniale_widget_C,
                          FinishPanelClassRows<a_lettomatrimoniale_widget_C, Table>){};
DEFINE_CONVERTED_CLASS(a_lettomatrimoniale_widget_C)

a_lettomatrimoniale_widget_C::a_lettomatrimoniale_widget_C() : UFinishPanelWidget(Table) {}
