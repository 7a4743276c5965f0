#include "asset_scene/modelli/a_scrivania_widget.h"

#include "asset_scene/modelli/FinishPanelClass.h"

namespace {
using namespace FinishPanelRows;

constexpr FFinishPanelTable Table = WoodRangePanel(
    {"/Game/asset_scene/modelli/a_scrivania_widget", "a_scrivania_widget_C",
     "[F8AA7A12424A814D8C8425875AF7320C]", EFinishPanelFamily::ThreeGroup, "CanvasPanelSlot_0"},
    {.BackgroundAlpha = 0.8f, .bTrailingBox = true}, {"Scrivania", "a_scrivania", 0},
    {"Scrivania Anta", "a_scrivania", 1});

}  // namespace

FINISH_PANEL_CLASS(a_scrivania_widget_C, Table)
