/*
 * Registers the single bed's panel from a table row that LeatherRangePanel makes out of an
 * identity, a title and a part tag, so no asset positions are spelled out here.
 */
#include "asset_scene/modelli/a_lettosingolo_widget.h"

#include "asset_scene/modelli/FinishPanelClass.h"

namespace {
using namespace FinishPanelRows;

constexpr FFinishPanelTable Table = LeatherRangePanel(
    {"/Game/asset_scene/modelli/a_lettosingolo_widget", "a_lettosingolo_widget_C",
     "[5E107B554C6096FF1B040FBE9F2AA1F9]", EFinishPanelFamily::ThreeGroup, "CanvasPanelSlot_0"},
    "Sponda Letto", "a_lettosingolo");

}  // namespace

CONVERTED_CLASS_ROWS_FROM(a_lettosingolo_widget_C,
                          FinishPanelClassRows<a_lettosingolo_widget_C, Table>){};
DEFINE_CONVERTED_CLASS(a_lettosingolo_widget_C)

a_lettosingolo_widget_C::a_lettosingolo_widget_C() : UFinishPanelWidget(Table) {}
