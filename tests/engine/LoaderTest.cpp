/*
 * Checks content loading at several levels: the assets that a class lists as used, the JSON
 * catalogue they come from, the primary module name, and the packages of converted classes. A
 * callback fills the dependency list, and ResolveClassUsedAssets turns it into Class->UsedAssets
 * through the content loader that is set at the time. That loader, the log and the module name are
 * shared by the whole process, so the tests put them back, clear them or compare counts before and
 * after.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "Core/Log.h"
#include "CoreUObject/ConvertedClasses.h"
#include "CoreUObject/ModuleManager.h"
#include "CoreUObject/Package.h"
#include "Engine/AssetCatalogue.h"
#include "Engine/Assets.h"

namespace {

// Three used assets of which the middle one is not in the catalogue, and one None entry.
void ListAssetsWithAGap(TArray<ClassDependencyEntry>& List) {
  const char* Paths[][2] = {{"/Game/LoaderTest", "present_a"},
                            {"/Game/LoaderTest", "missing"},
                            {"/Game/LoaderTest", "present_b"}};
  for (const auto& [Folder, Name] : Paths) {
    ClassDependencyEntry Entry;
    // Name is passed twice, which gives paths such as /Game/LoaderTest/present_a.present_a, the
    // form of the keys in the catalogue.
    FillAssetDependencyEntry(Entry.ObjectRef, Folder, Name, Name, "/Script/Engine", "Texture2D",
                             "");
    List.push_back(Entry);
  }
  // The default entry still takes up a position, the fourth, and resolves to null.
  List.push_back(ClassDependencyEntry{});
}

}  // namespace

TEST(LoaderTest, MissingAssetLeavesNullAtItsOwnPositionOnly) {
  const auto Catalogue =
      std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "_loader_assets.json");
  {
    std::FILE* File = std::fopen(Catalogue.c_str(), "w");
    ASSERT_NE(File, nullptr);
    std::fputs(R"({"assets": {
      "/Game/LoaderTest/present_a.present_a": {"class": "Texture2D", "size": [4, 4]},
      "/Game/LoaderTest/present_b.present_b": {"class": "Texture2D"}}})",
               File);
    std::fclose(File);
  }
  FAssetCatalogue Assets;
  ASSERT_TRUE(Assets.LoadFromFile(Catalogue.string()));
  // SetContentLoader returns the loader set before, which is kept to be put back at the end. The
  // lambda refers to the local Assets, so it must not stay set once this test returns.
  const ContentLoaderType EngineLoader =
      SetContentLoader([&Assets](const std::string& Path) { return Assets.Load(Path); });

  // A fresh class each run: the suites may run repeatedly in one process.
  auto* Class = NewObject<UDynamicClass>(FindOrCreateTypePackage("/Game/LoaderTest/Owner"));
  ASSERT_NE(Class, nullptr);
  // The log is not cleared here and may hold this path from an earlier run, so the growth is
  // checked and not the total.
  const int MissingBefore =
      FOutputLog::Get().Count("LogUObjectGlobals", "/Game/LoaderTest/missing.missing");
  ResolveClassUsedAssets(Class, &ListAssetsWithAGap);
  // Four entries must give four slots. If the missing asset were skipped, present_b would move to
  // index 1 and code that finds assets by index would get the wrong one.
  ASSERT_EQ(Class->UsedAssets.size(), 4u);
  EXPECT_TRUE(Cast<UTexture2D>(Class->UsedAssets[0]));
  EXPECT_EQ(Class->UsedAssets[1], nullptr);
  EXPECT_TRUE(Cast<UTexture2D>(Class->UsedAssets[2]));
  EXPECT_EQ(Class->UsedAssets[3], nullptr);
  EXPECT_EQ(Cast<UTexture2D>(Class->UsedAssets[0])->SizeX, 4);
  EXPECT_EQ(FOutputLog::Get().Count("LogUObjectGlobals", "/Game/LoaderTest/missing.missing"),
            MissingBefore + 1);
  SetContentLoader(EngineLoader);
  // The class was made for this run alone, so it is marked for destruction.
  Class->MarkPendingKill();
  std::filesystem::remove(Catalogue);
}

TEST(LoaderTest, MalformedCatalogueIsRefusedWithItsPlace) {
  const auto Catalogue =
      std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "_loader_bad.json");
  struct FCase {
    const char* Content;
    const char* Expected;
  };
  // The first cases fail while the JSON is parsed: text cut short, a number beyond the range of a
  // double, and nesting past the limit. The others are valid JSON with the wrong content: an
  // unknown class, a key without the folder/name.object form, and an array at the top.
  const FCase Cases[] = {
      {R"({"assets": {"/Game/A/b.b": {"class": "Texture2D"},)", "malformed at line 1, column"},
      {R"({"assets": {"/Game/A/b.b": {"class": "Texture2D", "size": [1e400, 4]}}})",
       "malformed at line 1, column 60: number overflow parsing '1e400'"},
      {R"({"assets": {"/Game/A/b.b": {"class": "Texture2D", "x": [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]}}})",
       "nested deeper than 64 levels at line 1"},
      {R"({"assets": {"/Game/A/b.b": {"class": "Spaceship"}}})", "unknown or missing class"},
      {R"({"assets": {"no-dot-here": {"class": "Texture2D"}}})", "not an object path"},
      {R"([1, 2, 3])", "expected"},
  };
  for (const FCase& Case : Cases) {
    // The one path serves each case in turn; mode "w" empties the file first, so nothing of a
    // longer case before it remains.
    std::FILE* File = std::fopen(Catalogue.c_str(), "w");
    ASSERT_NE(File, nullptr);
    std::fputs(Case.Content, File);
    std::fclose(File);
    FOutputLog::Get().Clear();
    FAssetCatalogue Assets;
    EXPECT_FALSE(Assets.LoadFromFile(Catalogue.string())) << Case.Content;
    EXPECT_EQ(FOutputLog::Get().Count("LogAssets", Case.Expected), 1) << Case.Content;
    // A refused file must leave no entries behind.
    EXPECT_EQ(Assets.Num(), 0);
  }
  std::filesystem::remove(Catalogue);
}

TEST(LoaderTest, PrimaryGameModuleNameIsCopiedOnlyWhenItFits) {
  // 127 characters is the longest name accepted and 128 the first refused; with the terminating
  // zero, 128 bytes is the most that fits.
  const std::string Fits(127, 'x');
  const std::string TooLong(128, 'y');
  EXPECT_TRUE(SetPrimaryGameModuleName(Fits.c_str()));
  EXPECT_EQ(std::string(GetPrimaryGameModuleName()), Fits);
  FOutputLog::Get().Clear();
  EXPECT_FALSE(SetPrimaryGameModuleName(TooLong.c_str()));
  EXPECT_FALSE(SetPrimaryGameModuleName(nullptr));
  // Both refusals keep the previous name whole, neither cut nor emptied.
  EXPECT_EQ(std::string(GetPrimaryGameModuleName()), Fits);
  EXPECT_EQ(FOutputLog::Get().Count("LogInit"), 2);
  // The name outlives this test, so the filler text is replaced.
  EXPECT_TRUE(SetPrimaryGameModuleName("quorvella_01"));
}

TEST(LoaderTest, ConvertedPackageImportsItsDependenciesAndBuildsReferencedClassesFirst) {
  UClass* Hud = LoadConvertedClassPackage(FName("/Game/asset_data/blueprint/avvio/avvio_hud"));
  ASSERT_NE(Hud, nullptr);
  UPackage* Package = FindPackage(FName("/Game/asset_data/blueprint/avvio/avvio_hud"));
  ASSERT_NE(Package, nullptr);
  EXPECT_TRUE(Package->bIsConvertedClassPackage);
  EXPECT_EQ(Package->Imports.size(), 29u);
  // This lookup only finds and does not load, so the menu class has to exist already, though the
  // test asked for the HUD package alone.
  auto* Menu = Cast<UDynamicClass>(StaticFindObjectFast(
      UClass::StaticClass(), FindPackage(FName("/Game/asset_data/blueprint/avvio/avvio_widget")),
      FName("avvio_widget_C")));
  ASSERT_NE(Menu, nullptr);
  EXPECT_TRUE(Menu->HasAnyClassFlags(CLASS_Constructed));
  // The menu's templates are built when its first instance needs them.
  Menu->PrepareForInstances();
  EXPECT_TRUE(Menu->IsDynamicClassInitialized());
  // A name that no converted class has gives null.
  EXPECT_EQ(LoadConvertedClassPackage(FName("/Game/NotAConvertedClass")), nullptr);
}
