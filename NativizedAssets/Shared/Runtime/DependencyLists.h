#pragma once
// A class's dependency lists: compact rows (a position in the module's asset dependency table
// and a load-order type) expanded into the records that the engine reads.

#include <cstdint>
#include <span>

#include "CoreUObject/ConvertedClasses.h"

// One entry of a class's dependency list before it is expanded: table index and the class
// dependency type (0x01 or 0x02).
struct CompactDependencyRow {
  int16_t TableIndex;
  uint8_t ClassDependencyType;
};

// The entry of the module's asset dependency table at Index, or for -1 an entry of five None
// names. The table itself lives with the module's registration.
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
