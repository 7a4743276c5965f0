/*
 * Checks the generated records of the converted classes and what the engine builds from them. A
 * descriptor leads to a parameter block whose function and property lists are compared with fixed
 * names, counts and order; the constructed classes are then examined for identity, base class,
 * size and member offsets. Further tests call function thunks directly with native parameters and
 * with byte code to see how far each one reads. Classes and functions are shared objects that stay
 * for later tests, so repeated requests must return the same pointer and never a second object of
 * that name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "Core/Log.h"
#include "CoreUObject/Property.h"
#include "asset_data/blueprint/avvio/NativizedAssetsModule.h"
#include "asset_data/blueprint/avvio/avvio_controller.h"
#include "asset_data/blueprint/avvio/avvio_hud.h"
#include "asset_data/blueprint/avvio/avvio_widget.h"
#include "asset_data/blueprint/navigazione/navigazione_hud.h"
#include "asset_data/blueprint/navigazione/navigazione_player.h"
#include "asset_data/blueprint/navigazione/navigazione_widget.h"
#include "asset_scene/modelli/a_specchiera_widget.h"

namespace {
// The classes whose function lists are checked for order. The test that builds classes walks the
// full registration list instead.
const ConvertedClassDescriptor* const RecordedClasses[] = {
    &avvio_controller_C::Descriptor,   &avvio_hud_C::Descriptor,
    &avvio_widget_C::Descriptor,       &navigazione_hud_C::Descriptor,
    &navigazione_player_C::Descriptor, &navigazione_widget_C::Descriptor,
};

// Counts across the global object list, so a second object created under the same name is noticed
// even when nobody holds a pointer to it.
int32 CountObjectsNamed(const char* Name) {
  return int32(FObjectArray::Get().ObjectsNamed(FName(Name)).size());
}

// Compares names exactly, case included, and returns null when the class has no such record.
const ReflectedPropertyRecord* FindRecord(const ConvertedClassDescriptor& Class, const char* Name) {
  const ClassParameterBlock& Params = *Class.ClassParams;
  for (int32 Index = 0; Index < Params.NumProperties; ++Index) {
    if (std::strcmp(Params.PropertyArray[Index]->NameUTF8, Name) == 0) {
      return Params.PropertyArray[Index];
    }
  }
  return nullptr;
}

// The byte positions that a bool's set routine changes in a zeroed block of its owner's size.
std::vector<size_t> BytesSetBy(const ReflectedPropertyRecord& Record) {
  // The set routine expects the start of the owning object, so the block has to be as large as the
  // whole owner. Starting from zero makes each byte it writes visible.
  std::vector<uint8> Block(Record.SizeOfOuter, 0);
  Record.SetBitFunc(Block.data());
  std::vector<size_t> Changed;
  for (size_t Index = 0; Index < Block.size(); ++Index) {
    if (Block[Index] != 0) {
      // The written value must be exactly 1, not merely something other than zero.
      EXPECT_EQ(Block[Index], 1) << Record.NameUTF8;
      Changed.push_back(Index);
    }
  }
  return Changed;
}
}  // namespace

// Follows one class through its stages: the getter returns a bare object, the load completes that
// same object, and the preparation for instances initialises it. Pointers taken early therefore
// stay valid.
TEST(ReflectedRecordsTest, GetterBeforeLoadYieldsTheClassThatTheLoadCompletes) {
  UClass* Bare = a_specchiera_widget_C::GetClassObject();
  ASSERT_NE(Bare, nullptr);
  EXPECT_EQ(a_specchiera_widget_C::GetClassObject(), Bare);
  EXPECT_TRUE(Bare->IsA(UDynamicClass::StaticClass()));
  UClass* Loaded = LoadConvertedClassPackage(FName(a_specchiera_widget_C::Descriptor.PackagePath));
  EXPECT_EQ(Loaded, Bare);
  EXPECT_TRUE(Loaded->HasAnyClassFlags(CLASS_Constructed));
  // Initialised once, when its first instance needs it.
  Loaded->PrepareForInstances();
  EXPECT_TRUE(static_cast<UDynamicClass*>(Loaded)->IsDynamicClassInitialized());
  // Constructing a class that is already complete returns the existing object; the count below
  // confirms that no duplicate was left behind.
  EXPECT_EQ(a_specchiera_widget_C::ConstructReflectedClass(), Bare);
  EXPECT_EQ(CountObjectsNamed("a_specchiera_widget_C"), 1);
}

TEST(ReflectedRecordsTest, EveryClassIsBuiltOnceOnItsEngineBase) {
  struct FCase {
    const char* ClassName;
    UClass* (*Base)();
    const char* Config;
  };
  // The base and configuration names are listed for a selection of the classes. A registered class
  // that is not listed still goes through the general checks.
  const FCase Bases[] = {
      {"avvio_controller_C", &APlayerController::StaticClass, "Game"},
      {"avvio_hud_C", &AHUD::StaticClass, "Game"},
      {"avvio_widget_C", &UUserWidget::StaticClass, "Engine"},
      {"navigazione_hud_C", &AHUD::StaticClass, "Game"},
      {"navigazione_player_C", &ACharacter::StaticClass, "Game"},
      {"navigazione_widget_C", &UUserWidget::StaticClass, "Engine"},
      {"planimetria_hud_C", &AHUD::StaticClass, "Game"},
      {"planimetria_player_C", &APawn::StaticClass, "Game"},
      {"planimetria_widget_C", &UUserWidget::StaticClass, "Engine"},
      {"videotv_C", &AActor::StaticClass, "Engine"},
      {"a_armadio_widget_C", &UUserWidget::StaticClass, "Engine"},
  };
  // Collects the classes already met; two registrations that lead to one class object would make
  // the insertion fail.
  std::set<UClass*> Seen;
  for (const ClassRegistrationRecord& Record : GetGameClassRegistrations()) {
    const ConvertedClassDescriptor& Class = *Record.Class;
    SCOPED_TRACE(Class.ClassName);
    UClass* Constructed = Class.ConstructReflectedClass();
    ASSERT_NE(Constructed, nullptr);
    EXPECT_TRUE(Seen.insert(Constructed).second);
    // After the first construction both the constructor and the plain getter must return the same
    // object.
    EXPECT_EQ(Class.ConstructReflectedClass(), Constructed);
    EXPECT_EQ(Class.GetClassObject(), Constructed);
    EXPECT_EQ(Constructed->GetPathName(), MakeObjectPath(Class));
    EXPECT_TRUE(Constructed->HasAnyClassFlags(CLASS_Constructed | Class.ClassParams->ClassFlags));
    EXPECT_EQ(CountObjectsNamed(Class.ClassName), 1);
    // The engine's size for an instance must equal the size of the C++ class, since the members
    // are reached by offset inside that space.
    EXPECT_EQ(Constructed->GetPropertiesSize(), int32(Class.ObjectSize));
    const auto Base = std::find_if(std::begin(Bases), std::end(Bases), [&](const FCase& Case) {
      return std::strcmp(Case.ClassName, Class.ClassName) == 0;
    });
    if (Base != std::end(Bases)) {
      // The table holds the getter of the base and not its result, so the base class is requested
      // only at this point.
      EXPECT_EQ(Constructed->GetSuperClass(), Base->Base());
      EXPECT_EQ(Constructed->ClassConfigName.ToString(), Base->Config);
    }
  }
}

// Checks that the signatures stand at the front and that the remaining names ascend without regard
// to case, then pins a few positions that are easy to get wrong.
TEST(ReflectedRecordsTest, FunctionListsPutDelegateSignaturesFirstThenNamesInOrder) {
  for (const ConvertedClassDescriptor* Class : RecordedClasses) {
    SCOPED_TRACE(Class->ClassName);
    const ClassParameterBlock& Params = *Class->ClassParams;
    int32 Delegates = 0;
    // Counts the signatures at the front. The prefix has to be tested too, because bound event
    // handlers also end in __DelegateSignature and yet are ordinary functions that belong to the
    // sorted part.
    while (Delegates < Params.NumFunctions &&
           std::string_view(Params.FunctionLinkArray[Delegates].FuncNameUTF8)
               .ends_with("__DelegateSignature") &&
           !std::string_view(Params.FunctionLinkArray[Delegates].FuncNameUTF8)
                .starts_with("BndEvt__")) {
      ++Delegates;
    }
    // Starts one past the first ordinary function, so that no signature is compared with a name.
    // Demanding strictly less also rules out duplicates.
    for (int32 Index = Delegates + 1; Index < Params.NumFunctions; ++Index) {
      EXPECT_LT(CompareTextIgnoreCase(Params.FunctionLinkArray[Index - 1].FuncNameUTF8,
                                      Params.FunctionLinkArray[Index].FuncNameUTF8),
                0)
          << Params.FunctionLinkArray[Index].FuncNameUTF8;
    }
    // Signatures have no native function. In the widget below one signature among 38 functions
    // leaves 37.
    EXPECT_EQ(Class->NumNativeFunctions, Params.NumFunctions - Delegates);
  }
  const ClassParameterBlock& Widget = *avvio_widget_C::Descriptor.ClassParams;
  ASSERT_EQ(Widget.NumFunctions, 38);
  EXPECT_EQ(avvio_widget_C::Descriptor.NumNativeFunctions, 37);
  EXPECT_STREQ(Widget.FunctionLinkArray[0].FuncNameUTF8,
               "WidgetAnimationResult__DelegateSignature");
  std::vector<std::string_view> Names;
  for (int32 Index = 0; Index < Widget.NumFunctions; ++Index) {
    Names.push_back(Widget.FunctionLinkArray[Index].FuncNameUTF8);
  }
  // Numbers are compared as text, so 13 comes before 2 because "1" sorts before "2".
  EXPECT_LT(std::find(Names.begin(), Names.end(), "ExecuteUbergraph_avvio_widget_13"),
            std::find(Names.begin(), Names.end(), "ExecuteUbergraph_avvio_widget_2"));
  // Here b comes before c once case is ignored. A comparison by character code would put the
  // capital P first and reverse the two.
  EXPECT_LT(std::find(Names.begin(), Names.end(),
                      "BndEvt__pulsante_bassa_K2Node_ComponentBoundEvent_17_OnButtonClickedEvent__"
                      "DelegateSignature"),
            std::find(Names.begin(), Names.end(),
                      "BndEvt__Pulsante_cinematica_K2Node_ComponentBoundEvent_14_"
                      "OnButtonClickedEvent__DelegateSignature"));
  EXPECT_EQ(navigazione_widget_C::Descriptor.ClassParams->NumFunctions, 36);
  EXPECT_EQ(navigazione_player_C::Descriptor.ClassParams->NumFunctions, 8);
}

// Requests a single function through its record before asking for the class, then checks that the
// function, its class and the other functions fit together without duplicates.
TEST(ReflectedRecordsTest, AFunctionRequestedFirstBuildsItsClassAndExistsOnce) {
  const ClassParameterBlock& Params = *avvio_widget_C::Descriptor.ClassParams;
  UFunction* Construct = nullptr;
  for (int32 Index = 0; Index < Params.NumFunctions; ++Index) {
    if (std::strcmp(Params.FunctionLinkArray[Index].FuncNameUTF8, "Construct") == 0) {
      Construct = Params.FunctionLinkArray[Index].CreateFuncPtr();
      // A second request must return the function made by the first.
      EXPECT_EQ(Params.FunctionLinkArray[Index].CreateFuncPtr(), Construct);
    }
  }
  ASSERT_NE(Construct, nullptr);
  UClass* Class = avvio_widget_C::GetClassObject();
  // The function's outer object is the very class that the getter returns.
  EXPECT_EQ(Construct->GetOuter(), Class);
  EXPECT_EQ(Construct->FunctionFlags, 0x00020C08u);
  EXPECT_NE(Construct->Func, nullptr);
  ASSERT_EQ(Class->GetOwnFunctions().size(), 38u);
  // A multiset keeps repeated names. Its size and that of the plain set made from it must both be
  // 38, which rules out a name that occurs twice.
  std::multiset<std::string> Names;
  for (UObject* Object : GetObjectsWithOuter(Class)) {
    if (Object->IsA(UFunction::StaticClass())) Names.insert(Object->GetName());
  }
  EXPECT_EQ(Names.size(), 38u);
  EXPECT_EQ(std::set<std::string>(Names.begin(), Names.end()).size(), 38u);
  UFunction* Signature =
      Class->FindFunctionByName(FName("WidgetAnimationResult__DelegateSignature"));
  ASSERT_NE(Signature, nullptr);
  EXPECT_TRUE(Signature->IsA(UDelegateFunction::StaticClass()));
  // A signature merely describes parameters, so it has nothing to run.
  EXPECT_EQ(Signature->Func, nullptr);
  UFunction* Graph = Class->FindFunctionByName(FName("ExecuteUbergraph_avvio_widget_2"));
  ASSERT_NE(Graph, nullptr);
  EXPECT_EQ(Graph->FunctionFlags, 0x00020401u);
  // The parameters take four bytes in all, and the first one keeps its converted name with prefix
  // and suffix.
  EXPECT_EQ(Graph->ParmsSize, 4);
  ASSERT_NE(Graph->FirstParameter(), nullptr);
  EXPECT_EQ(Graph->FirstParameter()->GetName(), "bpp__EntryPoint__pf");
  const auto* Delegate =
      FindFProperty<FDelegateProperty>(Class, FName("K2Node_CreateDelegate_OutputDelegate"));
  ASSERT_NE(Delegate, nullptr);
  // The delegate property must refer to the same signature object that the class finds by name,
  // not to a copy.
  EXPECT_EQ(Delegate->SignatureFunction, Signature);
}

// Checks the raw record list, which is reversed, and then the built properties, which are back in
// declaration order.
TEST(ReflectedRecordsTest, PropertyListsRunLastDeclaredFirst) {
  const ClassParameterBlock& Params = *avvio_widget_C::Descriptor.ClassParams;
  ASSERT_EQ(Params.NumProperties, 58);
  // Colours 21 to 16 fill indexes 0 to 5, another member stands at 6, and colours 15 to 0 fill
  // indexes 9 to 24. The colour without a suffix is number 0, and the first declared member comes
  // last, at 57.
  EXPECT_STREQ(Params.PropertyArray[0]->NameUTF8, "K2Node_MakeStruct_SlateColor_21");
  EXPECT_STREQ(Params.PropertyArray[6]->NameUTF8, "CallFunc_IsValid_ReturnValue");
  EXPECT_STREQ(Params.PropertyArray[9]->NameUTF8, "K2Node_MakeStruct_SlateColor_15");
  EXPECT_STREQ(Params.PropertyArray[24]->NameUTF8, "K2Node_MakeStruct_SlateColor");
  EXPECT_STREQ(Params.PropertyArray[57]->NameUTF8, "dissolvenza");
  EXPECT_EQ(navigazione_widget_C::Descriptor.ClassParams->NumProperties, 55);
  EXPECT_EQ(navigazione_player_C::Descriptor.ClassParams->NumProperties, 8);

  // Built properties come back in declaration order, at the members' positions.
  UClass* Class = avvio_widget_C::ConstructReflectedClass();
  const TArray<FProperty*>& Built = Class->GetOwnProperties();
  ASSERT_EQ(Built.size(), 58u);
  EXPECT_EQ(Built.front()->GetName(), "dissolvenza");
  // The reflected name has an accented letter, while the C++ member is spelled without it; the
  // offset shows that they are the same member.
  const auto* Label = FindFProperty<FObjectProperty>(Class, FName("testo_qualitàgrafica"));
  ASSERT_NE(Label, nullptr);
  EXPECT_EQ(Label->GetOffset(), STRUCT_OFFSET(avvio_widget_C, testo_qualitagrafica_accented));
  const auto* Colour =
      FindFProperty<FStructProperty>(Class, FName("K2Node_MakeStruct_SlateColor_17"));
  ASSERT_NE(Colour, nullptr);
  // The colours from 16 on sit in one C++ array. Number 17 is therefore element 1, one FSlateColor
  // past the start of the array.
  EXPECT_EQ(Colour->GetOffset(), STRUCT_OFFSET(avvio_widget_C, MakeStructSlateColorsFrom16) +
                                     int32(sizeof(FSlateColor)));
}

TEST(ReflectedRecordsTest, EachBoolSetsExactlyItsOwnByte) {
  struct FCase {
    const ConvertedClassDescriptor* Class;
    const char* Name;
  };
  const FCase Cases[] = {
      {&avvio_widget_C::Descriptor, "compila per pc"},
      {&avvio_widget_C::Descriptor, "compila per web"},
      {&avvio_widget_C::Descriptor, "CallFunc_IsValid_ReturnValue"},
      {&navigazione_widget_C::Descriptor, "compila per pc"},
      {&navigazione_widget_C::Descriptor, "compila per web"},
      {&navigazione_player_C::Descriptor, "bHandleMovement"},
  };
  for (const FCase& Case : Cases) {
    const ReflectedPropertyRecord* Record = FindRecord(*Case.Class, Case.Name);
    ASSERT_NE(Record, nullptr) << Case.Name;
    EXPECT_EQ(Record->TypeCode, PTC_Bool | PTC_NativeBool);
    // The routine's block is sized from this value, so it has to match the size of the owning
    // class.
    EXPECT_EQ(Record->SizeOfOuter, Case.Class->ObjectSize);
    EXPECT_EQ(BytesSetBy(*Record).size(), 1u) << Case.Name;
  }
  for (const ConvertedClassDescriptor* Class :
       {&avvio_widget_C::Descriptor, &navigazione_widget_C::Descriptor}) {
    // The single position found is the offset of the bool. Using at() makes an empty result throw
    // instead of reading past the end.
    const size_t Pc = BytesSetBy(*FindRecord(*Class, "compila per pc")).at(0);
    const size_t Web = BytesSetBy(*FindRecord(*Class, "compila per web")).at(0);
    // The two bools are neighbours, so a routine that wrote more than one byte, or wrote to the
    // wrong one, would touch the other.
    EXPECT_EQ(Web, Pc + 1) << Class->ClassName;
  }
}

// Calls one event in three ways: through ProcessEvent, through its thunk with a parameter block,
// and through its thunk with byte code. Each way passes a different value, so a value left over
// from the previous call cannot pass.
TEST(ReflectedRecordsTest, FloatThunkTakesItsArgumentFromNativeCallsAndByteCode) {
  auto* Controller = NewObject<avvio_controller_C>();
  ASSERT_NE(Controller, nullptr);
  UFunction* Tick = Controller->FindFunction(FName("ReceiveTick"));
  ASSERT_NE(Tick, nullptr);
  EXPECT_EQ(Tick->FunctionFlags, 0x00020C00u);

  float DeltaSeconds = 0.25f;
  Controller->ProcessEvent(Tick, &DeltaSeconds);
  EXPECT_FLOAT_EQ(Controller->K2Node_Event_DeltaSeconds, 0.25f);

  DeltaSeconds = 0.5f;
  // This frame has no byte code: the thunk takes the argument from the parameter block by
  // following the chain of properties.
  FFrame Native(Controller, Tick, reinterpret_cast<uint8*>(&DeltaSeconds));
  ASSERT_NE(Native.PropertyChainForCompiledIn, nullptr);
  Tick->Func(Controller, Native, nullptr);
  EXPECT_EQ(Native.Code, nullptr);
  // The chain held one parameter and must be used up after the call, while the code pointer stays
  // null.
  EXPECT_EQ(Native.PropertyChainForCompiledIn, nullptr);
  EXPECT_FLOAT_EQ(Controller->K2Node_Event_DeltaSeconds, 0.5f);

  // The argument as byte code: one byte for the instruction, four for the float and one for the
  // end of the parameters, six in all.
  uint8 Code[6] = {EX_FloatConst, 0, 0, 0, 0, EX_EndFunctionParms};
  const float Scripted = 0.75f;
  // The float begins at offset 1, which is not aligned for it, so its bytes are copied.
  std::memcpy(Code + 1, &Scripted, 4);
  FFrame Script(Controller, Tick, Code, nullptr);
  Tick->Func(Controller, Script, nullptr);
  // The thunk must stop just behind the end marker: 1 + 4 + 1 = 6.
  EXPECT_EQ(Script.Code, Code + 6);
  EXPECT_FLOAT_EQ(Controller->K2Node_Event_DeltaSeconds, 0.75f);
}

TEST(ReflectedRecordsTest, ParameterlessThunkSkipsOnlyTheEndOfParameters) {
  auto* Hud = NewObject<avvio_hud_C>();
  ASSERT_NE(Hud, nullptr);
  UFunction* BeginPlay = Hud->FindFunction(FName("ReceiveBeginPlay"));
  ASSERT_NE(BeginPlay, nullptr);
  EXPECT_EQ(BeginPlay->ParmsSize, 0);

  // With neither parameters nor code, the thunk must leave the null code pointer alone.
  FFrame Native(Hud, BeginPlay, nullptr);
  BeginPlay->Func(Hud, Native, nullptr);
  EXPECT_EQ(Native.Code, nullptr);

  // The second marker is there to be left over. A thunk that skipped too much would move past it,
  // and the pointer would no longer be one past the start.
  const uint8 Code[2] = {EX_EndFunctionParms, EX_EndFunctionParms};
  FFrame Script(Hud, BeginPlay, Code, nullptr);
  BeginPlay->Func(Hud, Script, nullptr);
  EXPECT_EQ(Script.Code, Code + 1);
}

// The C++ base and the reflected super class may differ: avvio_hud_C derives from AMenuHUD in C++,
// while the engine sees AHUD. The first half is settled when compiling, the second on the built
// classes.
TEST(ReflectedRecordsTest, SuperIsTheRealBaseAndTheEngineBaseStaysTheSuperClass) {
  static_assert(std::is_same_v<avvio_hud_C::Super, AMenuHUD>);
  static_assert(std::is_same_v<navigazione_hud_C::Super, AMenuHUD>);
  static_assert(std::is_same_v<navigazione_widget_C::Super, UInGameMenuWidget>);
  static_assert(std::is_same_v<avvio_widget_C::Super, UConvertedWidget>);
  struct FCase {
    UClass* (*Getter)();
    UClass* EngineBase;
  };
  const FCase Cases[] = {
      {&avvio_hud_C::ConstructReflectedClass, AHUD::StaticClass()},
      {&navigazione_hud_C::ConstructReflectedClass, AHUD::StaticClass()},
      {&navigazione_widget_C::ConstructReflectedClass, UUserWidget::StaticClass()},
      {&avvio_controller_C::ConstructReflectedClass, APlayerController::StaticClass()},
  };
  for (const FCase& Case : Cases) {
    UClass* Class = Case.Getter();
    ASSERT_NE(Class, nullptr);
    EXPECT_EQ(Class->GetSuperClass(), Case.EngineBase) << Class->GetName();
  }
}

TEST(ReflectedRecordsTest, NewObjectRefusesAClassFromDataOfAnotherKind) {
  UClass* Menu = avvio_widget_C::ConstructReflectedClass();
  // The log may already hold such lines from earlier work, so the test compares the increase: one
  // line for each of the two refusals.
  const int Before = FOutputLog::Get().Count("LogUObjectGlobals", "is not a subclass of");
  EXPECT_EQ(NewObject<AActor>(nullptr, Menu), nullptr);
  // The refusal also works the other way round, with an engine actor class where a widget is
  // requested.
  EXPECT_EQ(NewObject<UUserWidget>(nullptr, AActor::StaticClass()), nullptr);
  EXPECT_EQ(FOutputLog::Get().Count("LogUObjectGlobals", "is not a subclass of"), Before + 2);

  // A class derived from the requested type is made.
  UClass* Derived = NewObject<UClass>(nullptr, UDynamicClass::StaticClass());
  ASSERT_NE(Derived, nullptr);
  // The object has the class passed in and not the requested type, which merely sets the limit for
  // what is accepted.
  EXPECT_EQ(Derived->GetClass(), UDynamicClass::StaticClass());
  Derived->MarkPendingKill();
}
