#include "asset_scene/modelli/a_sedia_widget.h"

#include "asset_scene/modelli/FinishPanelClass.h"

namespace {
using namespace FinishPanelRows;

constexpr FFinishPanelTable Table = LeatherRangePanel(
    {"/Game/asset_scene/modelli/a_sedia_widget", "a_sedia_widget_C",
     "[2A6C8E0B3D5F7A9C1E4B6D8F0A2C4E6B]", EFinishPanelFamily::ThreeGroup, "CanvasPanelSlot_0"},
    "Sedia", "a_sedia");

}  // namespace

FINISH_PANEL_CLASS(a_sedia_widget_C, Table)
