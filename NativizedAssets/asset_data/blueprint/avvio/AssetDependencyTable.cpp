/*
 * Owns the run-time dependency table and answers lookups by index. FillAssetDependencyTable must
 * run first; until then a valid index yields a default entry. Lookups return references into
 * static storage, so nothing is copied or freed.
 */
#include "asset_data/blueprint/avvio/AssetDependencyTable.h"

#include <array>

#include "Shared/Runtime/EventGraph.h"

namespace {
// The constinit array is ready before any dynamic initializer runs. The fill is called from a
// dynamic initializer in another source, and a late constructor here could otherwise wipe entries
// already filled.
constinit std::array<AssetDependencyEntry, AssetDependencyTableSize> AssetDependencyTable;

// One shared default entry, built on first use, lets lookups return a reference even when there is
// nothing to refer to.
const AssetDependencyEntry& NoDependency() {
  static const AssetDependencyEntry Empty;
  return Empty;
}
}  // namespace

// The fill loop is bounded by the rows but writes into the table, so equal sizes keep its writes
// in range.
static_assert(AssetDependencyRows.size() == AssetDependencyTableSize);

void FillAssetDependencyTable() {
  for (size_t Index = 0; Index < AssetDependencyRows.size(); ++Index) {
    const AssetDependencyRow& Row = AssetDependencyRows[Index];
    FillAssetDependencyEntry(AssetDependencyTable[Index], Row.PackageFolder, Row.ShortPackageName,
                             Row.ObjectName, Row.ClassPackageName, Row.ClassName, "");
  }
}

const AssetDependencyEntry& GetNativeDependency(int16 Index) {
  // -1 is the accepted way to say no dependency, so it is answered before the range check and
  // produces no report.
  if (Index == -1) return NoDependency();
  if (Index < 0 || Index >= AssetDependencyTableSize) {
    // A read by position like any other: the checked read's message, and no object.
    ReportArrayIndexOutOfRange(Index, AssetDependencyTableSize);
    return NoDependency();
  }
  // Index is 0 to 153 here, so widening it to size_t cannot turn a negative value into a huge one.
  return AssetDependencyTable[size_t(Index)];
}
