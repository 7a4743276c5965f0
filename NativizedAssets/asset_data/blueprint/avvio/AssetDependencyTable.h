#pragma once
// The module's asset dependency table: every engine type and content object that a class of
// the module depends on, addressed by index. Classes read it through their dependency lists
// (Shared/Runtime/DependencyLists.h).

#include "Shared/Runtime/DependencyLists.h"
#include "asset_data/blueprint/avvio/AssetDependencyRows.h"

inline constexpr int32 AssetDependencyTableSize = 154;

// Fills every entry once, in index order; a start-up step of the module.
void FillAssetDependencyTable();
