#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CoreUObject/Package.h"
#include "EngineContent/ConvertedEngineContent.h"
#include "asset_data/blueprint/avvio/AssetDependencyRows.h"
#include "asset_data/blueprint/avvio/NativizedAssetsModule.h"
#include "asset_scene/modelli/a_lettosingolo_widget.h"
#include "asset_scene/modelli/armadio/a_armadio_widget.h"

namespace {
// What existed of the module's classes and content before the first test ran: nothing may.
class StartupSnapshot : public ::testing::Environment {
 public:
  void SetUp() override {
    for (const ClassRegistrationRecord& Record : GetGameClassRegistrations()) {
      const ConvertedClassDescriptor& Class = *Record.Class;
      if (FindPackage(FName(Class.PackagePath))) Found.push_back(Class.PackagePath);
      if (StaticFindObjectFast(nullptr, nullptr, FName(Class.ClassName), false, true)) {
        Found.push_back(Class.ClassName);
      }
    }
    for (const AssetDependencyRow& Row : AssetDependencyRows) {
      const std::string Folder = Row.PackageFolder;
      if (Folder.starts_with("/Script")) continue;
      const std::string Path = Folder + "/" + Row.ShortPackageName;
      if (FindPackage(FName(Path))) Found.push_back(Path);
    }
    for (UObject* Object : FObjectArray::Get().AllObjects()) {
      if (Object->IsA(UDynamicClass::StaticClass())) Found.push_back(Object->GetPathName());
    }
  }
  static inline std::vector<std::string> Found;
};
[[maybe_unused]] ::testing::Environment* const Snapshot =
    ::testing::AddGlobalTestEnvironment(new StartupSnapshot);

const FStaticModuleRegistry::FEntry* FindModule(std::string_view Name) {
  for (const auto& Entry : GetStaticModuleRegistry().StaticallyLinkedModules()) {
    if (std::string_view(Entry.Name.Text, size_t(Entry.Name.Length)) == Name) return &Entry;
  }
  return nullptr;
}
}  // namespace

TEST(RegistrationTest, StartupMakesNoClassAndLoadsNothing) {
  EXPECT_TRUE(StartupSnapshot::Found.empty())
      << "present before any request: " << StartupSnapshot::Found.front();
}

TEST(RegistrationTest, EveryGameClassIsFiledUnderItsPaths) {
  const TArray<ClassRegistrationRecord> Records = GetGameClassRegistrations();
  ASSERT_EQ(Records.size(), 27u);
  const auto& Listers = GetNativizedDependencyRegistry().Listers;
  const auto& Names = GetNativizedClassNameMap().Pairs;
  const auto& Deferred = GetDynamicClassTable();
  for (const ClassRegistrationRecord& Record : Records) {
    const ConvertedClassDescriptor& Class = *Record.Class;
    SCOPED_TRACE(Class.ClassName);
    const std::string ObjectPath = MakeObjectPath(Class);
    EXPECT_TRUE(ObjectPath.ends_with(std::string(".") + Class.ClassName));
    EXPECT_EQ(PackagePathFromObjectPath(ObjectPath), Class.PackagePath);

    const FName PackagePath(Class.PackagePath);
    ASSERT_TRUE(Listers.contains(PackagePath));
    EXPECT_EQ(Listers.at(PackagePath), Record.ListClassDependencies);
    ASSERT_TRUE(Names.contains(PackagePath));
    EXPECT_EQ(Names.at(PackagePath).ToString(), Class.ClassName);
    ASSERT_TRUE(Deferred.contains(FName(ObjectPath)));
    const DynamicClassRecord& Filed = Deferred.at(FName(ObjectPath));
    EXPECT_EQ(Filed.ConstructFn, Class.ConstructReflectedClass);
    EXPECT_EQ(Filed.GetterFn, Class.GetClassObject);
    EXPECT_EQ(Filed.PackagePath, PackagePath);
  }
}

TEST(RegistrationTest, RegistriesHoldTheGameAndEngineContent) {
  // 27 game classes and 5 engine classes have listers; the 5 enumerations are mapped as well.
  EXPECT_EQ(GetNativizedDependencyRegistry().Listers.size(), 32u);
  EXPECT_EQ(GetNativizedClassNameMap().Pairs.size(), 37u);
  for (const ConvertedEnumDescriptor& Enum : ConvertedNiagaraEnums) {
    const std::string ObjectPath = std::string(Enum.PackagePath) + "." + Enum.EnumName;
    UObject* Object = StaticLoadObject(nullptr, ObjectPath);
    ASSERT_NE(Object, nullptr) << ObjectPath;
    EXPECT_EQ(Object->GetPathName(), ObjectPath);
    EXPECT_EQ(StaticLoadObject(nullptr, ObjectPath), Object);
  }
  UClass* SkySphere = LoadConvertedClassPackage(FName("/Engine/EngineSky/BP_Sky_Sphere"));
  ASSERT_NE(SkySphere, nullptr);
  EXPECT_EQ(SkySphere->GetSuperClass(), AActor::StaticClass());
}

TEST(RegistrationTest, IdenticalListsShareOneLister) {
  const auto& Listers = GetNativizedDependencyRegistry().Listers;
  struct FCase {
    const char* PackagePath;
    DependencyListerType Lister;
  };
  const FCase Cases[] = {
      {"/Game/asset_scene/modelli/armadio/a_armadio_widget",
       &a_armadio_widget_C::ListClassDependencies},
      {"/Game/asset_scene/modelli/a_portavaligia_widget",
       &a_armadio_widget_C::ListClassDependencies},
      {"/Game/asset_scene/modelli/a_scrivania_widget", &a_armadio_widget_C::ListClassDependencies},
      {"/Game/asset_scene/modelli/a_lettosingolo_widget",
       &a_lettosingolo_widget_C::ListClassDependencies},
      {"/Game/asset_scene/modelli/a_sedia_widget", &a_lettosingolo_widget_C::ListClassDependencies},
  };
  for (const FCase& Case : Cases) {
    ASSERT_TRUE(Listers.contains(FName(Case.PackagePath))) << Case.PackagePath;
    EXPECT_EQ(Listers.at(FName(Case.PackagePath)), Case.Lister) << Case.PackagePath;
  }
}

TEST(RegistrationTest, BothModulesAreRegisteredWithoutInstanceNumber) {
  EXPECT_STREQ(GetPrimaryGameModuleName(), "quorvella_01");
  struct FCase {
    const char* Name;
    int32 Length;
  };
  for (const FCase& Case : {FCase{"NativizedAssets", 15}, FCase{"quorvella_01", 12}}) {
    const FStaticModuleRegistry::FEntry* Entry = FindModule(Case.Name);
    ASSERT_NE(Entry, nullptr) << Case.Name;
    EXPECT_EQ(Entry->Name.Length, Case.Length);
    EXPECT_EQ(Entry->Name.Number, 0);
    EXPECT_EQ(Entry->Name.Resolve().ToString(), Case.Name);
    EXPECT_TRUE(Entry->Initializer.IsBound());
    EXPECT_NE(Entry->Initializer.Handle, 0u);
    std::unique_ptr<IModuleInterface> First(Entry->Initializer.Function());
    std::unique_ptr<IModuleInterface> Second(Entry->Initializer.Function());
    ASSERT_NE(First, nullptr);
    EXPECT_NE(First, Second);
    EXPECT_TRUE(First->SupportsDynamicReloading());
    EXPECT_TRUE(First->SupportsAutomaticShutdown());
    EXPECT_FALSE(First->IsGameModule());
  }
  EXPECT_EQ(FindModule("NativizedAssets")->Initializer.Function,
            &CreateNativizedAssetsModuleObject);
}
