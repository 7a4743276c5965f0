#pragma once
// The module's asset dependency table: every engine type and content object that a class of
// the module depends on, addressed by index; and the operations that turn a class's compact
// dependency rows into the records of its dependency lists.

#include <span>

#include "CoreUObject/ConvertedClasses.h"
#include "asset_data/blueprint/avvio/AssetDependencyRows.h"

inline constexpr int32 AssetDependencyTableSize = 154;

// Fills every entry once, in index order; a start-up step of the module.
void FillAssetDependencyTable();

// The entry at Index, or for -1 an entry of five None names. Any other index is a fault: it is
// reported and answered with the None entry.
const AssetDependencyEntry& GetNativeDependency(int16 Index);

DependencyType MakeDependencyType(bool bSerializeBeforeSerialize, bool bCreateBeforeSerialize,
                                  bool bSerializeBeforeCreate, bool bCreateBeforeCreate);
CompactDependency MakeCompactDependency(int16 TableIndex, DependencyType ClassDependency,
                                        DependencyType CDODependency);
ClassDependencyEntry MakeDependencyEntry(const AssetDependencyEntry& Entry,
                                         const CompactDependency& Compact);

// The lister of the classes that use no asset directly: appends nothing.
void ListDirectAssetsEmpty(TArray<ClassDependencyEntry>& List);

// Appends one dependency record per row, in row order, with the default-object type 0x00.
void AppendDependencies(TArray<ClassDependencyEntry>& List,
                        std::span<const CompactDependencyRow> Rows);
