#include <gtest/gtest.h>

#include <vector>

#include "CoreUObject/Package.h"
#include "Shared/Runtime/ConvertedClass.h"

// A class written the way every class file of the module is: its members and operations in the
// header part, its rows in the source part, the rest generated.
class generic_rows_probe_C : public AActor {
  CONVERTED_CLASS_BODY(generic_rows_probe_C, AActor)
 public:
  virtual void OnRow(int32 Row) { RowsRun.push_back(Row); }
  virtual void ReceiveTick(float DeltaSeconds) { K2Node_Event_DeltaSeconds = DeltaSeconds; }

  float K2Node_Event_DeltaSeconds = 0;
  bool bAttivo = false;
  std::vector<int32> RowsRun;
};

CONVERTED_CLASS_ROWS(generic_rows_probe_C) {
  static constexpr const char* PackagePath = "/Game/Tests/generic_rows_probe";
  static constexpr ReflectedFunction<ThisClass> Functions[] = {
      Event("ReceiveTick", EFunctionKind::EngineEvent, &ThisClass::ReceiveTick,
            DeltaSecondsParameter),
      RowEvent<ThisClass>("BndEvt__second", EFunctionKind::Handler, &ThisClass::OnRow, 7),
      RowEvent<ThisClass>("BndEvt__first", EFunctionKind::Handler, &ThisClass::OnRow, 3),
  };
  static constexpr std::array Variables = {
      CONVERTED_FLOAT_VARIABLE(GraphMember, K2Node_Event_DeltaSeconds),
      CONVERTED_BOOL_VARIABLE("Attivo Sempre?", Setting, bAttivo),
  };
  static constexpr CompactDependencyRow OwnDependencies[] = {{11, 0x02}};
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
  ASSERT_EQ(Params.NumFunctions, 3);
  EXPECT_STREQ(Params.FunctionLinkArray[0].FuncNameUTF8, "BndEvt__first");
  EXPECT_STREQ(Params.FunctionLinkArray[2].FuncNameUTF8, "ReceiveTick");
  EXPECT_EQ(Class.NumNativeFunctions, 3);
  ASSERT_EQ(Params.NumProperties, 2);
  EXPECT_STREQ(Params.PropertyArray[0]->NameUTF8, "Attivo Sempre?");  // reversed
  // No used assets: the engine gets the module's shared empty lister.
  EXPECT_EQ(Class.ListDirectlyUsedAssets, &ListDirectAssetsEmpty);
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
  EXPECT_EQ(ProbeRows::InitializedTimes, 1);
  EXPECT_TRUE(Probe->CallFunctionByName(FName("BndEvt__first")));
  EXPECT_TRUE(Probe->CallFunctionByName(FName("BndEvt__second")));
  EXPECT_EQ(Probe->RowsRun, (std::vector<int32>{3, 7}));
  Probe->MarkPendingKill();
}
