/*
 * Registers the desk's panel from a table row that WoodRangePanel makes out of an identity, a
 * style and two parts.
 */
#include "asset_scene/modelli/a_scrivania_widget.h"

#include "asset_scene/modelli/FinishPanelClass.h"
#include "asset_scene/modelli/armadio/a_armadio_widget.h"

namespace {
using namespace FinishPanelRows;

// Both parts share the tag a_scrivania, so only the slot number, 0 or 1, keeps the two grids from
// overwriting each other's finish.
constexpr FFinishPanelTable Table = WoodRangePanel(
    {"/Game/asset_scene/modelli/a_scrivania_widget", "a_scrivania_widget_C",
     "[F8AA7A12424A814D8C8425875AF7320C]", EFinishPanelFamily::ThreeGroup, "CanvasPanelSlot_0"},
    {.BackgroundAlpha = 0.8f, .bTrailingBox = true}, {"Scrivania", "a_scrivania", 0},
    {"Scrivania Anta", "a_scrivania", 1});

}  // namespace

CONVERTED_CLASS_ROWS_FROM(a_scrivania_widget_C, FinishPanelClassRows<a_scrivania_widget_C, Table>) {
  // The same list as the wardrobe panel's: its very lister.
  static constexpr DependencyListerType SharedDependencyLister =
      &a_armadio_widget_C::ListClassDependencies;
};
DEFINE_CONVERTED_CLASS(a_scrivania_widget_C)

a_scrivania_widget_C::a_scrivania_widget_C() : UFinishPanelWidget(Table) {}
