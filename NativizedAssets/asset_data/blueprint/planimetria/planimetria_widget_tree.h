#pragma once
// The floor plan's row of the in-game menu's tree: what it names, says and keys differently.

#include "Shared/Menus/InGameMenuTree.h"

extern const FInGameMenuVariantRow PlanimetriaWidgetMenuRow;
