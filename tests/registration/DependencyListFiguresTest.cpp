// The class dependency lists as the engine's loader reads them, by package path, against the
// rows the classes are specified with: table index and class dependency type of every entry, in
// order, the used assets first.

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "CoreUObject/ConvertedClasses.h"
#include "asset_data/blueprint/avvio/AssetDependencyTable.h"

namespace {

using FRows = std::vector<std::pair<int16, uint8>>;

// One package and the complete list expected from its lister. The path names the package alone,
// without the class name after a dot, because the registry is searched by package.
struct FListCase {
  const char* PackagePath;
  FRows Rows;
};

// A finish panel's list: its used assets, which must exist before the class is created, then the
// fourteen engine dependencies of both families.
FRows PanelRows(std::initializer_list<int16> UsedAssets) {
  FRows Rows;
  // Used assets all carry 0x02, so callers pass bare indexes and only the order is left to them.
  for (int16 Index : UsedAssets) Rows.emplace_back(Index, 0x02);
  // The flags here are mixed: 27, 37, 1, 38 and 33 carry 0x01 and the other nine carry 0x02. The
  // order belongs to the expected value as much as the numbers do.
  const FRows Engine = {{81, 0x02}, {11, 0x02}, {82, 0x02}, {27, 0x01}, {9, 0x02},
                        {31, 0x02}, {83, 0x02}, {16, 0x02}, {8, 0x02},  {36, 0x02},
                        {37, 0x01}, {1, 0x01},  {38, 0x01}, {33, 0x01}};
  Rows.insert(Rows.end(), Engine.begin(), Engine.end());
  return Rows;
}
// Nineteen assets, so with the fourteen engine rows these panels expect 33 entries.
constexpr std::initializer_list<int16> WoodPanelAssets = {21, 22, 84, 85, 86, 87, 88, 89, 90, 91,
                                                          70, 97, 96, 93, 94, 95, 98, 99, 92};
// Twenty-three assets, so these panels expect 37 entries. As in the wood list, the indexes near
// the end do not ascend; sorting them would break the comparison.
constexpr std::initializer_list<int16> LeatherPanelAssets = {
    21, 22, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 78, 72, 74, 73, 71, 75, 76, 77, 80, 79};

// The bedside panel a_comodino_widget spells out its assets although they are the same nineteen
// indexes as in WoodPanelAssets: there 92 to 99 run in ascending order, while the shared list
// begins that stretch with 97, 96 and ends it with 92.
const FListCase ListCases[] = {
    {"/Game/asset_data/blueprint/avvio/avvio_controller",
     {{8, 0x01}, {26, 0x01}, {11, 0x02}, {38, 0x01}, {42, 0x02}}},
    {"/Game/asset_data/blueprint/avvio/avvio_hud",
     {{8, 0x01},  {18, 0x02}, {26, 0x02}, {39, 0x01}, {31, 0x02}, {1, 0x02},
      {40, 0x02}, {11, 0x02}, {38, 0x01}, {19, 0x02}, {20, 0x02}, {21, 0x02},
      {22, 0x02}, {23, 0x02}, {24, 0x02}, {2, 0x02},  {25, 0x02}, {27, 0x02},
      {28, 0x02}, {29, 0x02}, {30, 0x02}, {32, 0x02}, {33, 0x02}, {34, 0x02},
      {35, 0x02}, {16, 0x02}, {36, 0x02}, {37, 0x02}, {41, 0x02}}},
    {"/Game/asset_data/blueprint/avvio/avvio_widget",
     {{19, 0x02}, {20, 0x02}, {21, 0x02}, {22, 0x02}, {23, 0x02}, {24, 0x02},
      {2, 0x01},  {25, 0x02}, {26, 0x02}, {27, 0x01}, {28, 0x02}, {29, 0x02},
      {30, 0x02}, {31, 0x02}, {18, 0x02}, {32, 0x01}, {33, 0x01}, {34, 0x01},
      {35, 0x02}, {16, 0x02}, {36, 0x02}, {37, 0x01}, {1, 0x01},  {38, 0x01}}},
    {"/Game/asset_data/blueprint/navigazione/navigazione_hud",
     {{8, 0x01},   {31, 0x02}, {26, 0x02}, {39, 0x01},  {18, 0x02},  {1, 0x02},  {40, 0x02},
      {11, 0x02},  {38, 0x01}, {21, 0x02}, {107, 0x02}, {108, 0x02}, {22, 0x02}, {109, 0x02},
      {110, 0x02}, {23, 0x02}, {24, 0x02}, {111, 0x02}, {112, 0x02}, {27, 0x02}, {28, 0x02},
      {16, 0x02},  {36, 0x02}, {37, 0x02}, {32, 0x02},  {33, 0x02},  {34, 0x02}, {113, 0x02}}},
    {"/Game/asset_data/blueprint/navigazione/navigazione_player",
     {{100, 0x01},
      {8, 0x01},
      {101, 0x01},
      {16, 0x02},
      {102, 0x02},
      {103, 0x01},
      {38, 0x01},
      {104, 0x02},
      {105, 0x02},
      {106, 0x02}}},
    {"/Game/asset_data/blueprint/navigazione/navigazione_widget",
     {{21, 0x02}, {107, 0x02}, {108, 0x02}, {22, 0x02},  {109, 0x02}, {110, 0x02},
      {23, 0x02}, {24, 0x02},  {111, 0x02}, {112, 0x02}, {27, 0x01},  {28, 0x02},
      {16, 0x02}, {36, 0x02},  {37, 0x01},  {32, 0x01},  {33, 0x01},  {18, 0x02},
      {31, 0x02}, {1, 0x01},   {38, 0x01},  {34, 0x01}}},
    {"/Game/asset_scene/modelli/armadio/a_armadio_widget", PanelRows(WoodPanelAssets)},
    {"/Game/asset_scene/modelli/a_portavaligia_widget", PanelRows(WoodPanelAssets)},
    {"/Game/asset_scene/modelli/a_scrivania_widget", PanelRows(WoodPanelAssets)},
    {"/Game/asset_scene/modelli/a_comodino_widget",
     PanelRows({21, 22, 84, 85, 86, 87, 88, 89, 90, 91, 70, 92, 93, 94, 95, 96, 97, 98, 99})},
    {"/Game/asset_scene/modelli/a_lettosingolo_widget", PanelRows(LeatherPanelAssets)},
    {"/Game/asset_scene/modelli/a_sedia_widget", PanelRows(LeatherPanelAssets)},
};

// Looks up each package's lister, lets it fill an empty list, and reduces the entries to index and
// flag pairs for one comparison with the expected rows.
TEST(DependencyListFiguresTest, EachRegisteredListHoldsItsRowsAndFlagsInOrder) {
  const auto& Listers = GetNativizedDependencyRegistry().Listers;
  for (const FListCase& Case : ListCases) {
    SCOPED_TRACE(Case.PackagePath);
    const auto Found = Listers.find(FName(Case.PackagePath));
    // Stops the whole test when a package has no lister, since the end iterator must not be
    // dereferenced below.
    ASSERT_NE(Found, Listers.end());
    TArray<ClassDependencyEntry> List;
    Found->second(List);
    FRows Rows;
    for (const ClassDependencyEntry& Entry : List) {
      Rows.emplace_back(Entry.TableIndex, Entry.ClassDependency.Bits);
      // The rows have no column for the default object's dependency, so it is checked here: it is
      // zero for each entry.
      EXPECT_EQ(Entry.CDODependency.Bits, 0x00) << Entry.TableIndex;
      // An entry carries both an index and the object reference. Comparing the reference with the
      // shared table at that index catches an entry whose two halves have drifted apart.
      EXPECT_EQ(Entry.ObjectRef.ObjectName, GetNativeDependency(Entry.TableIndex).ObjectName);
      EXPECT_EQ(Entry.ObjectRef.PackageName, GetNativeDependency(Entry.TableIndex).PackageName);
    }
    // Comparing whole vectors makes a missing, repeated, extra or reordered entry fail, not just a
    // wrong flag.
    EXPECT_EQ(Rows, Case.Rows);
  }
}

}  // namespace
