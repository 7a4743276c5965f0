/*
 * Runs a small actor class through the macros that the converted classes use and checks what comes
 * out at three stages. The first test reads the generated descriptor: the sorted functions, the
 * reversed properties and the dependency list. The second builds the class, makes an instance and
 * calls its row handlers by name. The third sets a bool through a level file and lets a handler
 * branch on it. The tests share one class and its static counter, while each instance keeps its
 * own record of the calls it received.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CoreUObject/Package.h"
#include "Engine/LevelLoader.h"
#include "Engine/World.h"
#include "Shared/Runtime/ConvertedClass.h"

// A class written the way every class file of the module is: its members and operations in the
// header part, its rows in the source part, the rest generated.
class generic_rows_probe_C : public AActor {
  CONVERTED_CLASS_BODY(generic_rows_probe_C, AActor)
 public:
  // One operation serves several handlers; the stored rows show which handler called it and in
  // what order.
  virtual void OnRow(int32 Row) { RowsRun.push_back(Row); }
  virtual void ReceiveTick(float DeltaSeconds) { K2Node_Event_DeltaSeconds = DeltaSeconds; }
  // Branches on the level-set bool the way a handler's graph does.
  virtual void SwitchOn() {
    if (!bAttivo) return;
    ++TimesSwitchedOn;
  }

  float K2Node_Event_DeltaSeconds = 0;
  bool bAttivo = false;
  std::vector<int32> RowsRun;
  int32 TimesSwitchedOn = 0;
};

CONVERTED_CLASS_ROWS(generic_rows_probe_C) {
  static constexpr const char* PackagePath = "/Game/Tests/generic_rows_probe";
  // The rows are written out of name order on purpose of the test: the built list must begin with
  // BndEvt__first although it stands third here.
  static constexpr ReflectedFunction<ThisClass> Functions[] = {
      Event("ReceiveTick", EFunctionKind::EngineEvent, &ThisClass::ReceiveTick,
            DeltaSecondsParameter),
      RowEvent<ThisClass>("BndEvt__second", EFunctionKind::Handler, &ThisClass::OnRow, 7),
      RowEvent<ThisClass>("BndEvt__first", EFunctionKind::Handler, &ThisClass::OnRow, 3),
      Event<ThisClass>("SwitchOn", EFunctionKind::Callable, &ThisClass::SwitchOn),
  };
  // The reflected name of a variable may differ from its C++ member: "Attivo Sempre?" has a space
  // and a question mark and refers to bAttivo. Level files use the reflected name.
  static constexpr std::array Variables = {
      CONVERTED_FLOAT_VARIABLE(GraphMember, K2Node_Event_DeltaSeconds),
      CONVERTED_BOOL_VARIABLE("Attivo Sempre?", Setting, bAttivo),
  };
  static constexpr CompactDependencyRow OwnDependencies[] = {{11, 0x02}};
  // Belongs to the class and not to an instance, so it counts initialisations over the whole run
  // of the program.
  static inline int InitializedTimes = 0;
  static void InitializeClass(UDynamicClass*) {
    ++InitializedTimes;
  }
};
DEFINE_CONVERTED_CLASS(generic_rows_probe_C)

using ProbeRows = ConvertedClass::Rows<generic_rows_probe_C>;

TEST(GenericClassTest, RowsBecomeTheRecordsTheEngineReads) {
  const ConvertedClassDescriptor& Class = generic_rows_probe_C::Descriptor;
  EXPECT_STREQ(Class.ClassName, "generic_rows_probe_C");
  EXPECT_STREQ(Class.PackagePath, "/Game/Tests/generic_rows_probe");
  const ClassParameterBlock& Params = *Class.ClassParams;
  // Asserted first, because the fixed indexes below would otherwise read past the array.
  ASSERT_EQ(Params.NumFunctions, 4);
  EXPECT_STREQ(Params.FunctionLinkArray[0].FuncNameUTF8, "BndEvt__first");
  EXPECT_STREQ(Params.FunctionLinkArray[2].FuncNameUTF8, "ReceiveTick");
  EXPECT_STREQ(Params.FunctionLinkArray[3].FuncNameUTF8, "SwitchOn");
  EXPECT_EQ(Class.NumNativeFunctions, 4);
  ASSERT_EQ(Params.NumProperties, 2);
  EXPECT_STREQ(Params.PropertyArray[0]->NameUTF8, "Attivo Sempre?");  // reversed
  // No used assets: the engine gets the module's shared empty lister.
  EXPECT_EQ(Class.ListDirectlyUsedAssets, &ListDirectAssetsEmpty);
  // A class with dependencies of its own gets its own lister, in contrast to the shared empty one
  // above.
  EXPECT_EQ(Class.ListClassDependencies, &generic_rows_probe_C::ListClassDependencies);
  TArray<ClassDependencyEntry> List;
  generic_rows_probe_C::ListClassDependencies(List);
  ASSERT_EQ(List.size(), 1u);
  EXPECT_EQ(List[0].TableIndex, 11);
}

TEST(GenericClassTest, RowEventsRunTheSharedOperationOnTheirRow) {
  UClass* Class = generic_rows_probe_C::ConstructReflectedClass();
  ASSERT_NE(Class, nullptr);
  EXPECT_EQ(Class->GetSuperClass(), AActor::StaticClass());
  auto* Probe = NewObject<generic_rows_probe_C>(nullptr, Class);
  ASSERT_NE(Probe, nullptr);
  // Making the instance has initialised the class, and it must have happened exactly once.
  EXPECT_EQ(ProbeRows::InitializedTimes, 1);
  EXPECT_TRUE(Probe->CallFunctionByName(FName("BndEvt__first")));
  EXPECT_TRUE(Probe->CallFunctionByName(FName("BndEvt__second")));
  // The rows are 3 and then 7, the order of the calls and not of the declarations, so each name
  // reached its own row.
  EXPECT_EQ(Probe->RowsRun, (std::vector<int32>{3, 7}));
  Probe->MarkPendingKill();
}

// A level file sets the bool on a placed actor through its reflected property; the handler's
// branch then reads it. A whole byte holding anything but 0 or 1 would take the wrong branch.
TEST(GenericClassTest, ALevelSetBoolTakesTheHandlersBranch) {
  // The class must exist before the level file refers to it by path.
  generic_rows_probe_C::ConstructReflectedClass();
  UWorld* World = NewObject<UWorld>(nullptr);
  // The process number keeps test programs that run at the same time from sharing one file.
  const std::filesystem::path Path = std::filesystem::temp_directory_path() /
                                     (std::to_string(::getpid()) + "_level_set_bool.json");
  struct FCase {
    const char* Value;
    uint8 Byte;
    int32 TimesSwitchedOn;
  };
  // The second case starts from a new actor, whose bool is already false by default, and so shows
  // that "false" leaves the byte at 0 and the branch untaken.
  const FCase Cases[] = {{"true", 1, 1}, {"false", 0, 0}};
  for (const FCase& Case : Cases) {
    SCOPED_TRACE(Case.Value);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the file is read. Opening it again for the second case replaces the old contents.
    std::ofstream(Path)
        << R"({"actors": [{"class": "/Game/Tests/generic_rows_probe.generic_rows_probe_C",
        "name": "interruttore", "variables": {"Attivo Sempre?": )"
        << Case.Value << "}}]}";
    FLevelDescription Level;
    ASSERT_TRUE(ReadLevelFile(Path.string(), Level));
    const TArray<AActor*> Actors = SpawnPlacedActors(*World, Level);
    ASSERT_EQ(Actors.size(), 1u);
    auto* Probe = Cast<generic_rows_probe_C>(Actors[0]);
    ASSERT_NE(Probe, nullptr);
    // Looks at the stored byte itself, because a comparison as bool could hide a value such as
    // 255.
    EXPECT_EQ(reinterpret_cast<const uint8&>(Probe->bAttivo), Case.Byte);
    EXPECT_TRUE(Probe->CallFunctionByName(FName("SwitchOn")));
    EXPECT_EQ(Probe->TimesSwitchedOn, Case.TimesSwitchedOn);
    Probe->Destroy();
  }
  std::filesystem::remove(Path);
  World->CleanupWorld();
}
