/*
 * Registers the luggage rack's panel from a table row that WoodRangePanel makes out of an
 * identity, a style and two parts.
 */
#include "asset_scene/modelli/a_portavaligia_widget.h"

#include "asset_scene/modelli/FinishPanelClass.h"
#include "asset_scene/modelli/armadio/a_armadio_widget.h"

namespace {
using namespace FinishPanelRows;

// Both parts carry the tag a_portavaligia and differ only in the slot, 0 or 1, so the two grids
// recolour the same meshes in different places.
constexpr FFinishPanelTable Table = WoodRangePanel(
    {"/Game/asset_scene/modelli/a_portavaligia_widget", "a_portavaligia_widget_C",
     "[E19059C9428D59D65290629C696A3EE9]", EFinishPanelFamily::ThreeGroup, "CanvasPanelSlot_0"},
    {.BackgroundAlpha = 0.8f, .bTrailingBox = true}, {"Portavaligia Appoggio", "a_portavaligia", 0},
    {"Portavaligia Schienale", "a_portavaligia", 1});

}  // namespace

CONVERTED_CLASS_ROWS_FROM(a_portavaligia_widget_C,
                          FinishPanelClassRows<a_portavaligia_widget_C, Table>) {
  // The same list as the wardrobe panel's: its very lister.
  static constexpr DependencyListerType SharedDependencyLister =
      &a_armadio_widget_C::ListClassDependencies;
};
DEFINE_CONVERTED_CLASS(a_portavaligia_widget_C)

a_portavaligia_widget_C::a_portavaligia_widget_C() : UFinishPanelWidget(Table) {}
