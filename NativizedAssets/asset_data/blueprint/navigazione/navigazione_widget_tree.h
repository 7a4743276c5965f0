#pragma once
// The walkthrough's row of the in-game menu's tree: its texts, keys and names.

#include "Shared/Menus/InGameMenuTree.h"

extern const FInGameMenuVariantRow NavigazioneWidgetMenuRow;
