/*
 * Registers the chair's panel from a table row made by LeatherRangePanel, as for the single bed,
 * whose dependency lister it also uses; a change to that panel's dependencies therefore reaches
 * this class too.
 */
#include "asset_scene/modelli/a_sedia_widget.h"

#include "asset_scene/modelli/FinishPanelClass.h"
#include "asset_scene/modelli/a_lettosingolo_widget.h"

namespace {
using namespace FinishPanelRows;

constexpr FFinishPanelTable Table = LeatherRangePanel(
    {"/Game/asset_scene/modelli/a_sedia_widget", "a_sedia_widget_C",
     "[2A6C8E0B3D5F7A9C1E4B6D8F0A2C4E6B]", EFinishPanelFamily::ThreeGroup, "CanvasPanelSlot_0"},
    "Sedia", "a_sedia");

}  // namespace

CONVERTED_CLASS_ROWS_FROM(a_sedia_widget_C, FinishPanelClassRows<a_sedia_widget_C, Table>) {
  // The same list as the single-bed panel's: its very lister.
  static constexpr DependencyListerType SharedDependencyLister =
      &a_lettosingolo_widget_C::ListClassDependencies;
};
DEFINE_CONVERTED_CLASS(a_sedia_widget_C)

a_sedia_widget_C::a_sedia_widget_C() : UFinishPanelWidget(Table) {}
