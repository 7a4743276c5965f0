#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Core/Log.h"
#include "Engine/Assets.h"
#include "asset_data/blueprint/avvio/AssetDependencyTable.h"
#include "asset_data/blueprint/avvio/avvio_controller.h"
#include "asset_data/blueprint/avvio/avvio_widget.h"
#include "asset_data/blueprint/navigazione/navigazione_widget.h"

namespace {
bool IsNoneEntry(const AssetDependencyEntry& Entry) {
  return Entry.PackageName.IsNone() && Entry.ObjectName.IsNone() &&
         Entry.ClassPackageName.IsNone() && Entry.ClassName.IsNone() && Entry.OuterName.IsNone();
}
}  // namespace

TEST(AssetDependencyTableTest, RowsFillTheTable) {
  std::map<std::string, int> TypeCounts;
  std::vector<int> ConvertedClasses;
  for (int16 Index = 0; Index < AssetDependencyTableSize; ++Index) {
    const AssetDependencyRow& Row = AssetDependencyRows[size_t(Index)];
    const AssetDependencyEntry& Entry = GetNativeDependency(Index);
    SCOPED_TRACE(Index);
    EXPECT_EQ(Entry.PackageName.ToString(),
              std::string(Row.PackageFolder) + "/" + Row.ShortPackageName);
    EXPECT_EQ(Entry.ObjectName.ToString(), Row.ObjectName);
    EXPECT_EQ(Entry.ClassPackageName.ToString(), Row.ClassPackageName);
    EXPECT_EQ(Entry.ClassName.ToString(), Row.ClassName);
    EXPECT_TRUE(Entry.OuterName.IsNone());
    if (Entry.ClassPackageName == FName("/Script/CoreUObject")) {
      ++TypeCounts[Entry.ClassName.ToString()];
      if (Entry.ClassName == FName("DynamicClass")) ConvertedClasses.push_back(Index);
    }
  }
  const std::map<std::string, int> ExpectedTypes = {{"Class", 54},
                                                    {"ScriptStruct", 6},
                                                    {"Enum", 3},
                                                    {"DelegateFunction", 1},
                                                    {"DynamicClass", 5}};
  EXPECT_EQ(TypeCounts, ExpectedTypes);
  EXPECT_EQ(ConvertedClasses, (std::vector<int>{41, 59, 113, 126, 153}));

  const AssetDependencyEntry& Overlay = GetNativeDependency(111);
  EXPECT_EQ(Overlay.PackageName.ToString(), "/Script/UMG");
  EXPECT_EQ(Overlay.ObjectName.ToString(), "Overlay");
  EXPECT_EQ(Overlay.ClassPackageName.ToString(), "/Script/CoreUObject");
  EXPECT_EQ(Overlay.ClassName.ToString(), "Class");
  EXPECT_TRUE(Overlay.OuterName.IsNone());
}

TEST(AssetDependencyTableTest, NoObjectIsOneEntryOfNoneNames) {
  const AssetDependencyEntry& First = GetNativeDependency(-1);
  EXPECT_TRUE(IsNoneEntry(First));
  EXPECT_EQ(&GetNativeDependency(-1), &First);
}

TEST(AssetDependencyTableTest, AnIndexOutsideTheTableIsReportedAndYieldsNoObject) {
  for (int16 Index : {int16(154), int16(-2), int16(32000)}) {
    SCOPED_TRACE(Index);
    const std::string Message =
        "Attempted to access index " + std::to_string(Index) + " from array of length 154!";
    const int Before = FOutputLog::Get().Count("LogScript", Message);
    const AssetDependencyEntry& Entry = GetNativeDependency(Index);
    EXPECT_EQ(&Entry, &GetNativeDependency(-1));
    // The checked read's script message at verbosity 2, as the last line and the only one.
    EXPECT_EQ(FOutputLog::Get().Count("LogScript", Message), Before + 1);
    ASSERT_FALSE(FOutputLog::Get().Lines().empty());
    const FLogLine& Line = FOutputLog::Get().Lines().back();
    EXPECT_EQ(Line.Category, "LogScript");
    EXPECT_EQ(Line.Verbosity, ELogVerbosity::Error);
    EXPECT_EQ(Line.Message, Message);
  }
}

TEST(AssetDependencyTableTest, ClassListsBeginWithTheUsedAssets) {
  // The six used assets, then the menu's own entries, each with its class dependency type.
  const std::pair<int16, uint8> Expected[] = {
      {19, 0x02}, {20, 0x02}, {21, 0x02}, {22, 0x02}, {23, 0x02}, {24, 0x02},
      {2, 0x01},  {25, 0x02}, {26, 0x02}, {27, 0x01}, {28, 0x02}, {29, 0x02},
      {30, 0x02}, {31, 0x02}, {18, 0x02}, {32, 0x01}, {33, 0x01}, {34, 0x01},
      {35, 0x02}, {16, 0x02}, {36, 0x02}, {37, 0x01}, {1, 0x01},  {38, 0x01},
  };
  TArray<ClassDependencyEntry> List;
  avvio_widget_C::ListClassDependencies(List);
  ASSERT_EQ(List.size(), std::size(Expected));
  for (size_t Position = 0; Position < List.size(); ++Position) {
    const ClassDependencyEntry& Entry = List[Position];
    SCOPED_TRACE(Position);
    EXPECT_EQ(Entry.TableIndex, Expected[Position].first);
    EXPECT_EQ(Entry.ClassDependency.Bits, Expected[Position].second);
    EXPECT_EQ(Entry.CDODependency.Bits, 0x00);
    EXPECT_EQ(Entry.ObjectRef.ObjectName, GetNativeDependency(Entry.TableIndex).ObjectName);
    EXPECT_EQ(Entry.ObjectRef.PackageName, GetNativeDependency(Entry.TableIndex).PackageName);
  }
  TArray<ClassDependencyEntry> UsedAssets;
  avvio_widget_C::ListDirectlyUsedAssets(UsedAssets);
  ASSERT_EQ(UsedAssets.size(), 6u);
  for (size_t Position = 0; Position < UsedAssets.size(); ++Position) {
    EXPECT_EQ(UsedAssets[Position].TableIndex, List[Position].TableIndex);
  }

  TArray<ClassDependencyEntry> Controller;
  avvio_controller_C::ListClassDependencies(Controller);
  EXPECT_EQ(Controller.size(), 5u);
}

TEST(AssetDependencyTableTest, ListingTwiceAppendsTwice) {
  TArray<ClassDependencyEntry> List;
  navigazione_widget_C::ListClassDependencies(List);
  const size_t Once = List.size();
  EXPECT_EQ(Once, 22u);
  navigazione_widget_C::ListClassDependencies(List);
  ASSERT_EQ(List.size(), 2 * Once);
  for (size_t Index = 0; Index < Once; ++Index) {
    EXPECT_EQ(List[Index].TableIndex, List[Once + Index].TableIndex);
    EXPECT_EQ(List[Index].ObjectRef.ObjectName, List[Once + Index].ObjectRef.ObjectName);
  }
}

TEST(AssetDependencyTableTest, UsedAssetListsFollowTheDirectLists) {
  auto* Controller = Cast<UDynamicClass>(
      LoadConvertedClassPackage(FName(avvio_controller_C::Descriptor.PackagePath)));
  ASSERT_NE(Controller, nullptr);
  // The lists are filled when a class's first instance needs them.
  Controller->PrepareForInstances();
  EXPECT_TRUE(Controller->UsedAssets.empty());
  auto* Menu = Cast<UDynamicClass>(
      LoadConvertedClassPackage(FName(navigazione_widget_C::Descriptor.PackagePath)));
  ASSERT_NE(Menu, nullptr);
  Menu->PrepareForInstances();
  // Each position holds its own object, of its own class: a swapped or unloaded entry fails.
  struct FPosition {
    const char* ObjectPath;
    UClass* (*Class)();
  };
  const FPosition Expected[] = {
      {"/Game/asset_data/Arts/Font/AvenirNextLTPro.AvenirNextLTPro", &UFont::StaticClass},
      {"/Game/asset_data/Arts/Textures/data_immagine01.data_immagine01", &UTexture2D::StaticClass},
      {"/Game/asset_data/Arts/Textures/data_immagine02.data_immagine02", &UTexture2D::StaticClass},
      {"/Game/asset_data/Arts/Sounds/MouseClick_Cue.MouseClick_Cue", &USoundCue::StaticClass},
      {"/Game/asset_data/Arts/Textures/data_immagine06.data_immagine06", &UTexture2D::StaticClass},
      {"/Game/asset_data/Arts/Textures/data_immagine07.data_immagine07", &UTexture2D::StaticClass},
      {"/Game/Splash/immagine03.immagine03", &UTexture2D::StaticClass},
      {"/Game/asset_data/Arts/Textures/data_immagine05.data_immagine05", &UTexture2D::StaticClass},
  };
  ASSERT_EQ(Menu->UsedAssets.size(), std::size(Expected));
  for (size_t Position = 0; Position < std::size(Expected); ++Position) {
    SCOPED_TRACE(Position);
    UObject* Asset = Menu->UsedAssets[Position];
    ASSERT_NE(Asset, nullptr);
    EXPECT_EQ(Asset->GetPathName(), Expected[Position].ObjectPath);
    EXPECT_TRUE(Asset->IsA(Expected[Position].Class()));
  }
}
