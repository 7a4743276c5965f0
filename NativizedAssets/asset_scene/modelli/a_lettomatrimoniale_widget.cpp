#include "asset_scene/modelli/a_lettomatrimoniale_widget.h"

#include "asset_scene/modelli/FinishPanelClass.h"

namespace {
using namespace FinishPanelRows;

constexpr auto UsedAssets = UsedAssetRows<23>(
    {21, 22, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80});
// Materials at 13 to 22: ecopelle2946, 263, 342, 817, 5396, 5214, 3172, 3068, 2419, 2275.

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
