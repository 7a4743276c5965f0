// The class dependency lists as the engine's loader reads them, by package path, against the
// rows the classes are specified with: table index and class dependency type of every entry, in
// order, the used assets first.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "CoreUObject/ConvertedClasses.h"
#include "asset_data/blueprint/avvio/AssetDependencyTable.h"

namespace {

using FRows = std::vector<std::pair<int16, uint8>>;

struct FListCase {
  const char* PackagePath;
  FRows Rows;
};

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
    // The finish panels: their used assets, which must exist before the class is created, then
    // the fourteen engine dependencies of both families.
    {"/Game/asset_scene/modelli/armadio/a_armadio_widget",
     {{21, 0x02}, {22, 0x02}, {84, 0x02}, {85, 0x02}, {86, 0x02}, {87, 0x02}, {88, 0x02},
      {89, 0x02}, {90, 0x02}, {91, 0x02}, {70, 0x02}, {97, 0x02}, {96, 0x02}, {93, 0x02},
      {94, 0x02}, {95, 0x02}, {98, 0x02}, {99, 0x02}, {92, 0x02}, {81, 0x02}, {11, 0x02},
      {82, 0x02}, {27, 0x01}, {9, 0x02},  {31, 0x02}, {83, 0x02}, {16, 0x02}, {8, 0x02},
      {36, 0x02}, {37, 0x01}, {1, 0x01},  {38, 0x01}, {33, 0x01}}},
    {"/Game/asset_scene/modelli/a_portavaligia_widget",
     {{21, 0x02}, {22, 0x02}, {84, 0x02}, {85, 0x02}, {86, 0x02}, {87, 0x02}, {88, 0x02},
      {89, 0x02}, {90, 0x02}, {91, 0x02}, {70, 0x02}, {97, 0x02}, {96, 0x02}, {93, 0x02},
      {94, 0x02}, {95, 0x02}, {98, 0x02}, {99, 0x02}, {92, 0x02}, {81, 0x02}, {11, 0x02},
      {82, 0x02}, {27, 0x01}, {9, 0x02},  {31, 0x02}, {83, 0x02}, {16, 0x02}, {8, 0x02},
      {36, 0x02}, {37, 0x01}, {1, 0x01},  {38, 0x01}, {33, 0x01}}},
    {"/Game/asset_scene/modelli/a_scrivania_widget",
     {{21, 0x02}, {22, 0x02}, {84, 0x02}, {85, 0x02}, {86, 0x02}, {87, 0x02}, {88, 0x02},
      {89, 0x02}, {90, 0x02}, {91, 0x02}, {70, 0x02}, {97, 0x02}, {96, 0x02}, {93, 0x02},
      {94, 0x02}, {95, 0x02}, {98, 0x02}, {99, 0x02}, {92, 0x02}, {81, 0x02}, {11, 0x02},
      {82, 0x02}, {27, 0x01}, {9, 0x02},  {31, 0x02}, {83, 0x02}, {16, 0x02}, {8, 0x02},
      {36, 0x02}, {37, 0x01}, {1, 0x01},  {38, 0x01}, {33, 0x01}}},
    {"/Game/asset_scene/modelli/a_comodino_widget",
     {{21, 0x02}, {22, 0x02}, {84, 0x02}, {85, 0x02}, {86, 0x02}, {87, 0x02}, {88, 0x02},
      {89, 0x02}, {90, 0x02}, {91, 0x02}, {70, 0x02}, {92, 0x02}, {93, 0x02}, {94, 0x02},
      {95, 0x02}, {96, 0x02}, {97, 0x02}, {98, 0x02}, {99, 0x02}, {81, 0x02}, {11, 0x02},
      {82, 0x02}, {27, 0x01}, {9, 0x02},  {31, 0x02}, {83, 0x02}, {16, 0x02}, {8, 0x02},
      {36, 0x02}, {37, 0x01}, {1, 0x01},  {38, 0x01}, {33, 0x01}}},
    {"/Game/asset_scene/modelli/a_lettosingolo_widget",
     {{21, 0x02}, {22, 0x02}, {60, 0x02}, {61, 0x02}, {62, 0x02}, {63, 0x02}, {64, 0x02},
      {65, 0x02}, {66, 0x02}, {67, 0x02}, {68, 0x02}, {69, 0x02}, {70, 0x02}, {78, 0x02},
      {72, 0x02}, {74, 0x02}, {73, 0x02}, {71, 0x02}, {75, 0x02}, {76, 0x02}, {77, 0x02},
      {80, 0x02}, {79, 0x02}, {81, 0x02}, {11, 0x02}, {82, 0x02}, {27, 0x01}, {9, 0x02},
      {31, 0x02}, {83, 0x02}, {16, 0x02}, {8, 0x02},  {36, 0x02}, {37, 0x01}, {1, 0x01},
      {38, 0x01}, {33, 0x01}}},
    {"/Game/asset_scene/modelli/a_sedia_widget",
     {{21, 0x02}, {22, 0x02}, {60, 0x02}, {61, 0x02}, {62, 0x02}, {63, 0x02}, {64, 0x02},
      {65, 0x02}, {66, 0x02}, {67, 0x02}, {68, 0x02}, {69, 0x02}, {70, 0x02}, {78, 0x02},
      {72, 0x02}, {74, 0x02}, {73, 0x02}, {71, 0x02}, {75, 0x02}, {76, 0x02}, {77, 0x02},
      {80, 0x02}, {79, 0x02}, {81, 0x02}, {11, 0x02}, {82, 0x02}, {27, 0x01}, {9, 0x02},
      {31, 0x02}, {83, 0x02}, {16, 0x02}, {8, 0x02},  {36, 0x02}, {37, 0x01}, {1, 0x01},
      {38, 0x01}, {33, 0x01}}},
};

TEST(DependencyListFiguresTest, EachRegisteredListHoldsItsRowsAndFlagsInOrder) {
  const auto& Listers = GetNativizedDependencyRegistry().Listers;
  for (const FListCase& Case : ListCases) {
    SCOPED_TRACE(Case.PackagePath);
    const auto Found = Listers.find(FName(Case.PackagePath));
    ASSERT_NE(Found, Listers.end());
    TArray<ClassDependencyEntry> List;
    Found->second(List);
    FRows Rows;
    for (const ClassDependencyEntry& Entry : List) {
      Rows.emplace_back(Entry.TableIndex, Entry.ClassDependency.Bits);
      EXPECT_EQ(Entry.CDODependency.Bits, 0x00) << Entry.TableIndex;
      EXPECT_EQ(Entry.ObjectRef.ObjectName, GetNativeDependency(Entry.TableIndex).ObjectName);
      EXPECT_EQ(Entry.ObjectRef.PackageName, GetNativeDependency(Entry.TableIndex).PackageName);
    }
    EXPECT_EQ(Rows, Case.Rows);
  }
}

}  // namespace
