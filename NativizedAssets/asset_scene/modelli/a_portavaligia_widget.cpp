#include "asset_scene/modelli/a_portavaligia_widget.h"

#include "asset_scene/modelli/FinishPanelClass.h"

namespace {
using namespace FinishPanelRows;

constexpr FFinishPanelTable Table = WoodRangePanel(
    {"/Game/asset_scene/modelli/a_portavaligia_widget", "a_portavaligia_widget_C",
     "[E19059C9428D59D65290629C696A3EE9]", EFinishPanelFamily::ThreeGroup, "CanvasPanelSlot_0"},
    {.BackgroundAlpha = 0.8f, .bTrailingBox = true}, {"Portavaligia Appoggio", "a_portavaligia", 0},
    {"Portavaligia Schienale", "a_portavaligia", 1});

}  // namespace

FINISH_PANEL_CLASS(a_portavaligia_widget_C, Table)
