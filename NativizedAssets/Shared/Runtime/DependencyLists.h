#pragma once
// A class's dependency lists: compact rows (a position in the module's asset dependency table
// and a load-order type) expanded into the records that the engine reads.

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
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

namespace DependencyListDetail {
template <size_t Capacity>
struct FGrowingList {
  std::array<CompactDependencyRow, Capacity> Rows{};
  size_t Count = 0;
  constexpr bool Lists(int16_t TableIndex) const {
    for (size_t Index = 0; Index < Count; ++Index) {
      if (Rows[Index].TableIndex == TableIndex) return true;
    }
    return false;
  }
  constexpr void AddLater(int16_t TableIndex) {
    if (!Lists(TableIndex)) Rows[Count++] = {TableIndex, 0x02};
  }
};
}  // namespace DependencyListDetail

// The list of a class that refers to another class (a HUD to its menu): its own rows, then each
// of the other class's used assets and dependencies that it does not list yet, as one that may
// load later, then the other class itself.
template <const auto& Own, const auto& UsedAssets, const auto& Dependencies,
          int16_t ReferencedClass>
constexpr auto WithReferencedClass() {
  constexpr auto Built = [] {
    DependencyListDetail::FGrowingList<std::size(Own) + std::size(UsedAssets) +
                                       std::size(Dependencies) + 1>
        List;
    for (const CompactDependencyRow& Row : Own) List.Rows[List.Count++] = Row;
    for (const CompactDependencyRow& Row : UsedAssets) List.AddLater(Row.TableIndex);
    for (const CompactDependencyRow& Row : Dependencies) List.AddLater(Row.TableIndex);
    List.AddLater(ReferencedClass);
    return List;
  }();
  std::array<CompactDependencyRow, Built.Count> Rows{};
  for (size_t Index = 0; Index < Built.Count; ++Index) Rows[Index] = Built.Rows[Index];
  return Rows;
}
