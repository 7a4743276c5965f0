/*
 * Checks how the converted game classes, the converted engine content and the two statically
 * linked modules are registered. A global test environment records which of those packages and
 * classes already exist before the first test runs, and the first test asserts that this record is
 * empty. Later tests look the classes up in the registries and load them, which creates objects.
 * The check for a quiet startup therefore reads the record and not the live object array, and
 * holds in whatever order the tests run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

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
  // GoogleTest calls this before the first test. It takes three passes, over the registered
  // classes, the packages they depend on and the whole object array, and gathers the offenders in
  // Found instead of failing here, so that an ordinary test can report them.
  void SetUp() override {
    for (const ClassRegistrationRecord& Record : GetGameClassRegistrations()) {
      const ConvertedClassDescriptor& Class = *Record.Class;
      if (FindPackage(FName(Class.PackagePath))) Found.push_back(Class.PackagePath);
      // No class and no outer are passed, so the search goes by name and does not depend on the
      // package lookup above: a class made outside its own package is still noticed.
      if (StaticFindObjectFast(nullptr, nullptr, FName(Class.ClassName), false, true)) {
        Found.push_back(Class.ClassName);
      }
    }
    for (const AssetDependencyRow& Row : AssetDependencyRows) {
      const std::string Folder = Row.PackageFolder;
      // Packages under /Script hold the types of native modules, which exist without any asset
      // being loaded, so finding one would say nothing about early loading.
      if (Folder.starts_with("/Script")) continue;
      // The rows keep folder and short name apart: the folder "/Game/a" and the name "b" give the
      // package path "/Game/a/b".
      const std::string Path = Folder + "/" + Row.ShortPackageName;
      if (FindPackage(FName(Path))) Found.push_back(Path);
    }
    // The sweep over the live objects catches a dynamic class that neither table names, which the
    // lookups by path and name would miss.
    for (UObject* Object : FObjectArray::Get().AllObjects()) {
      if (Object->IsA(UDynamicClass::StaticClass())) Found.push_back(Object->GetPathName());
    }
  }
  // Static, so that the test can read it without access to the environment object, which
  // GoogleTest owns. An empty vector means that nothing was found.
  static inline std::vector<std::string> Found;
};
// The environment has to be added before RUN_ALL_TESTS starts, and a namespace-scope initialiser
// does that without touching main. GoogleTest takes ownership and deletes the object, so the plain
// new needs no matching delete. The variable exists for its initialiser.
[[maybe_unused]] ::testing::Environment* const Snapshot =
    ::testing::AddGlobalTestEnvironment(new StartupSnapshot);

// Compares over the stored length, so the text need not end in a null character and a mere prefix
// does not match: "quorvella" would not find "quorvella_01". Returns null when no entry has the
// name.
const FStaticModuleRegistry::FEntry* FindModule(std::string_view Name) {
  for (const auto& Entry : GetStaticModuleRegistry().StaticallyLinkedModules()) {
    if (std::string_view(Entry.Name.Text, size_t(Entry.Name.Length)) == Name) return &Entry;
  }
  return nullptr;
}
}  // namespace

TEST(RegistrationTest, StartupMakesNoClassAndLoadsNothing) {
  // GoogleTest evaluates the streamed message after a failure, that is when Found has an element,
  // so front() is not called on an empty vector.
  EXPECT_TRUE(StartupSnapshot::Found.empty())
      << "present before any request: " << StartupSnapshot::Found.front();
}

// The module's 27 classes by package path and class name.
constexpr std::pair<const char*, const char*> GameClasses[] = {
    {"/Game/asset_data/blueprint/avvio/avvio_controller", "avvio_controller_C"},
    {"/Game/asset_data/blueprint/avvio/avvio_hud", "avvio_hud_C"},
    {"/Game/asset_data/blueprint/avvio/avvio_widget", "avvio_widget_C"},
    {"/Game/asset_data/blueprint/navigazione/navigazione_hud", "navigazione_hud_C"},
    {"/Game/asset_data/blueprint/navigazione/navigazione_player", "navigazione_player_C"},
    {"/Game/asset_data/blueprint/navigazione/navigazione_widget", "navigazione_widget_C"},
    {"/Game/asset_data/blueprint/planimetria/planimetria_hud", "planimetria_hud_C"},
    {"/Game/asset_data/blueprint/planimetria/planimetria_player", "planimetria_player_C"},
    {"/Game/asset_data/blueprint/planimetria/planimetria_widget", "planimetria_widget_C"},
    {"/Game/asset_data/Interazioni/animazione/animazione", "animazione_C"},
    {"/Game/asset_data/Interazioni/cambiomateriale/cambiomateriale", "cambiomateriale_C"},
    {"/Game/asset_data/Interazioni/cambiomateriale/cambiomateriale_widget",
     "cambiomateriale_widget_C"},
    {"/Game/asset_data/Interazioni/giornoenotte/giornoenotte", "giornoenotte_C"},
    {"/Game/asset_data/Interazioni/luceinterattiva/luceinterattiva", "luceinterattiva_C"},
    {"/Game/asset_data/Interazioni/metriquadri/metriquadri", "metriquadri_C"},
    {"/Game/asset_data/Interazioni/musica/musica", "musica_C"},
    {"/Game/asset_data/Interazioni/videopopup/videopopup", "videopopup_C"},
    {"/Game/asset_data/Interazioni/videotv/videotv", "videotv_C"},
    {"/Game/asset_scene/modelli/armadio/a_armadio_widget", "a_armadio_widget_C"},
    {"/Game/asset_scene/modelli/a_comodino_widget", "a_comodino_widget_C"},
    {"/Game/asset_scene/modelli/a_lettomatrimoniale_widget", "a_lettomatrimoniale_widget_C"},
    {"/Game/asset_scene/modelli/a_lettosingolo_widget", "a_lettosingolo_widget_C"},
    {"/Game/asset_scene/modelli/a_testata_widget", "a_testata_widget_C"},
    {"/Game/asset_scene/modelli/a_portavaligia_widget", "a_portavaligia_widget_C"},
    {"/Game/asset_scene/modelli/a_scrivania_widget", "a_scrivania_widget_C"},
    {"/Game/asset_scene/modelli/a_sedia_widget", "a_sedia_widget_C"},
    {"/Game/asset_scene/modelli/a_specchiera_widget", "a_specchiera_widget_C"},
};

// Each class is filed under its package path with its lister and name, and its object path
// loads it: the class of that name in that package.
TEST(RegistrationTest, EveryGameClassIsFiledUnderItsPaths) {
  // The loop below finds a listed class that is missing; this count finds a registered class that
  // the list lacks. Adding a class to the module means adding a row above.
  EXPECT_EQ(GetGameClassRegistrations().size(), std::size(GameClasses));
  const auto& Listers = GetNativizedDependencyRegistry().Listers;
  const auto& Names = GetNativizedClassNameMap().Pairs;
  const auto& Deferred = GetDynamicClassTable();
  // The listers and names are keyed by package path, the deferred table by object path. For the
  // row of avvio_hud the latter is "/Game/asset_data/blueprint/avvio/avvio_hud.avvio_hud_C".
  for (const auto& [PackagePath, ClassName] : GameClasses) {
    SCOPED_TRACE(ClassName);
    const std::string ObjectPath = std::string(PackagePath) + "." + ClassName;
    EXPECT_TRUE(Listers.contains(FName(PackagePath)));
    // An assertion and not an expectation, because at() on the next line needs the key to be
    // there.
    ASSERT_TRUE(Names.contains(FName(PackagePath)));
    EXPECT_EQ(Names.at(FName(PackagePath)).ToString(), ClassName);
    ASSERT_TRUE(Deferred.contains(FName(ObjectPath)));
    EXPECT_EQ(Deferred.at(FName(ObjectPath)).PackagePath, FName(PackagePath));
    UClass* Class = StaticLoadClass(ObjectPath);
    ASSERT_NE(Class, nullptr);
    // The full path proves the class name and the package together; the outer is then checked by
    // itself, since a class must sit directly in its package.
    EXPECT_EQ(Class->GetPathName(), ObjectPath);
    EXPECT_EQ(Class->GetOuter()->GetName(), PackagePath);
  }
}

TEST(RegistrationTest, RegistriesHoldTheGameAndEngineContent) {
  // 27 game classes and 5 engine classes have listers; the 5 enumerations are mapped as well.
  EXPECT_EQ(GetNativizedDependencyRegistry().Listers.size(), 32u);
  // 27 + 5 + 5 = 37, against 27 + 5 = 32 listers above: an enumeration has a name entry but no
  // lister.
  EXPECT_EQ(GetNativizedClassNameMap().Pairs.size(), 37u);
  for (const ConvertedEnumDescriptor& Enum : ConvertedNiagaraEnums) {
    const std::string ObjectPath = std::string(Enum.PackagePath) + "." + Enum.EnumName;
    UObject* Object = StaticLoadObject(nullptr, ObjectPath);
    ASSERT_NE(Object, nullptr) << ObjectPath;
    EXPECT_EQ(Object->GetPathName(), ObjectPath);
    // A second load must hand back the object made by the first one, not build a duplicate.
    EXPECT_EQ(StaticLoadObject(nullptr, ObjectPath), Object);
  }
  UClass* SkySphere = LoadConvertedClassPackage(FName("/Engine/EngineSky/BP_Sky_Sphere"));
  ASSERT_NE(SkySphere, nullptr);
  EXPECT_EQ(SkySphere->GetSuperClass(), AActor::StaticClass());
}

// Compares function addresses: the first three packages must point to the lister of
// a_armadio_widget_C, the last two to that of a_lettosingolo_widget_C. Giving one of these panels
// a lister of its own fails here even if it lists the same dependencies.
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
  // The lengths are written out by hand, so a registration that stores a wrong length is caught.
  // In "quorvella_01" the suffix belongs to the text: FName does not split off a number with a
  // leading zero, hence length 12 and number 0.
  for (const FCase& Case : {FCase{"NativizedAssets", 15}, FCase{"quorvella_01", 12}}) {
    const FStaticModuleRegistry::FEntry* Entry = FindModule(Case.Name);
    ASSERT_NE(Entry, nullptr) << Case.Name;
    EXPECT_EQ(Entry->Name.Length, Case.Length);
    EXPECT_EQ(Entry->Name.Number, 0);
    EXPECT_EQ(Entry->Name.Resolve().ToString(), Case.Name);
    EXPECT_TRUE(Entry->Initializer.IsBound());
    EXPECT_NE(Entry->Initializer.Handle, 0u);
    // The factory is called twice and both results stay alive, so equal addresses would mean a
    // shared module object. The unique pointers take ownership and delete the two modules at the
    // end of the pass.
    std::unique_ptr<IModuleInterface> First(Entry->Initializer.Function());
    std::unique_ptr<IModuleInterface> Second(Entry->Initializer.Function());
    ASSERT_NE(First, nullptr);
    EXPECT_NE(First, Second);
    EXPECT_TRUE(First->SupportsDynamicReloading());
    EXPECT_TRUE(First->SupportsAutomaticShutdown());
    EXPECT_FALSE(First->IsGameModule());
  }
  // The result can be used without a null check, because the loop above has already asserted that
  // this module is found and would have ended the test otherwise.
  EXPECT_EQ(FindModule("NativizedAssets")->Initializer.Function,
            &CreateNativizedAssetsModuleObject);
}
