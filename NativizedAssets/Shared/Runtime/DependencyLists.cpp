/*
 * Expands a class's compact dependency rows into the full records the engine reads.
 * AppendDependencies drives the rest: for each row it rebuilds the load-order type from its bits,
 * looks the asset up by table index and joins both into one record at the end of the caller's
 * list.
 */
#include "Shared/Runtime/DependencyLists.h"

DependencyType MakeDependencyType(bool bSerializeBeforeSerialize, bool bCreateBeforeSerialize,
                                  bool bSerializeBeforeCreate, bool bCreateBeforeCreate) {
  return DependencyType{
      uint8((bSerializeBeforeSerialize ? 0x01 : 0) | (bCreateBeforeSerialize ? 0x02 : 0) |
            (bSerializeBeforeCreate ? 0x04 : 0) | (bCreateBeforeCreate ? 0x08 : 0))};
}

CompactDependency MakeCompactDependency(int16 TableIndex, DependencyType ClassDependency,
                                        DependencyType CDODependency) {
  return CompactDependency{TableIndex, ClassDependency, CDODependency};
}

ClassDependencyEntry MakeDependencyEntry(const AssetDependencyEntry& Entry,
                                         const CompactDependency& Compact) {
  return ClassDependencyEntry{Entry, Compact.ClassDependency, Compact.CDODependency,
                              Compact.TableIndex};
}

void ListDirectAssetsEmpty(TArray<ClassDependencyEntry>&) {}

void AppendDependencies(TArray<ClassDependencyEntry>& List,
                        std::span<const CompactDependencyRow> Rows) {
  List.reserve(List.size() + Rows.size());
  for (const CompactDependencyRow& Row : Rows) {
    // Only the low four bits survive the split and rebuild: 0x02 sets the create-before-serialize
    // flag alone and comes back as 0x02, while 0x12 would also end as 0x02.
    const uint8 Bits = Row.ClassDependencyType;
    const CompactDependency Compact = MakeCompactDependency(
        Row.TableIndex, MakeDependencyType(Bits & 0x01, Bits & 0x02, Bits & 0x04, Bits & 0x08),
        MakeDependencyType(false, false, false, false));
    List.push_back(MakeDependencyEntry(GetNativeDependency(Compact.TableIndex), Compact));
  }
}
