/*
 * Registers the wardrobe's panel from a table row that WoodRangePanel makes out of an identity, a
 * style and two parts.
 */
#include "asset_scene/modelli/armadio/a_armadio_widget.h"

#include "asset_scene/modelli/FinishPanelClass.h"

namespace {
using namespace FinishPanelRows;

// Both parts use slot 0, so here the tags alone keep structure and doors apart.
constexpr FFinishPanelTable Table = WoodRangePanel(
    {"/Game/asset_scene/modelli/armadio/a_armadio_widget", "a_armadio_widget_C",
     "[3B0F6A2E4C1D8E5F9A7B2C4D6E8F0A1B]", EFinishPanelFamily::ThreeGroup, "CanvasPanelSlot_0"},
    {.BackgroundAlpha = 0.7f}, {"Armadio", "a_armadio_struttura", 0},
    {"Armadio Ante", "a_armadio_ante", 0});

}  // namespace

CONVERTED_CLASS_ROWS_FROM(a_armadio_widget_C, FinishPanelClassRows<a_armadio_widget_C, Table>){};
DEFINE_CONVERTED_CLASS(a_armadio_widget_C)

a_armadio_widget_C::a_armadio_widget_C() : UFinishPanelWidget(Table) {}
