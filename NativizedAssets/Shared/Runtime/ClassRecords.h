#pragma once
// The record builders of the converted classes: reflected functions and their flags, variable
// and parameter records, names made by a rule, the native thunks, and the function list,
// function blocks and native-function table generated from a class's function rows.

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <ranges>
#include <string_view>
#include <type_traits>
#include <utility>

#include "Core/TextCase.h"
#include "CoreUObject/Property.h"
#include "CoreUObject/ReflectedRecords.h"
#include "CoreUObject/Script.h"
#include "Engine/ActorComponent.h"
#include "InputCore/Keys.h"

namespace ConvertedClass {

// Finds the function object in its (constructed) class, or builds it from its block.
UFunction* ConstructReflectedFunction(const FunctionParameterBlock& Function);

// Stores 1 into the byte at Offset of an owner block and touches nothing else. Works on the
// engine's scratch block as well as on an instance, since it never treats the block as a T.
template <size_t Offset>
void SetBoolMember(void* Owner) {
  static_cast<uint8*>(Owner)[Offset] = 1;
}

template <UClass* (*Getter)()>
UObject* ClassAsObject() {
  return Getter();
}

// ---- Function records --------------------------------------------------------------------

enum class EFunctionKind : uint8 {
  EngineEvent,
  WidgetEvent,
  Handler,
  Callable,
  GraphFunction,
  DelegateSignature,
};

constexpr uint32 FunctionFlagsOf(EFunctionKind Kind) {
  switch (Kind) {
    case EFunctionKind::EngineEvent:
      return FUNC_Native | FUNC_Event | FUNC_Public;
    case EFunctionKind::WidgetEvent:
      return FUNC_BlueprintCosmetic | FUNC_Native | FUNC_Event | FUNC_Public;
    case EFunctionKind::Handler:
      return FUNC_Native | FUNC_Public;
    case EFunctionKind::Callable:
      return FUNC_Native | FUNC_Public | FUNC_BlueprintCallable;
    case EFunctionKind::GraphFunction:
      return FUNC_Final | FUNC_Native | FUNC_Public;
    case EFunctionKind::DelegateSignature:
      return FUNC_Public | FUNC_Delegate;
  }
  return FUNC_None;
}

// One reflected function of class T with the operation its thunk calls (none for a delegate
// signature): a parameterless event, an event with one float, or a graph function. The
// operation may be declared by a C++ base TOperations that several classes share.
// Which operation member a thunk calls. Kept apart from the members: an address compared with
// null is no constant expression in a sanitized build.
enum class EThunkShape : uint8 { None, NoParameter, Float, Graph, Row };

template <typename T, typename TOperations = T>
struct ReflectedFunction {
  using ClassType = T;
  const char* Name = nullptr;
  EFunctionKind Kind = EFunctionKind::Handler;
  EThunkShape Shape = EThunkShape::None;
  void (TOperations::*Operation)() = nullptr;
  void (TOperations::*FloatOperation)(float) = nullptr;
  void (TOperations::*GraphOperation)(int32) = nullptr;
  // A parameterless event whose operation many events share, each with its own row of the
  // class's table (a finish button's entry): the thunk passes Row.
  void (TOperations::*RowOperation)(int32) = nullptr;
  int32 Row = 0;
  // Component pointer events: cursor over and out carry the touched component, a click also
  // the key that made it, both read from the engine's parameter record.
  void (TOperations::*CursorOperation)(UPrimitiveComponent*) = nullptr;
  void (TOperations::*ClickOperation)(UPrimitiveComponent*, FKey) = nullptr;
  // Parameter records, last first (as a class's property list); the block's size in bytes.
  const ReflectedPropertyRecord* const* Parameters = nullptr;
  int32 NumParameters = 0;
  size_t ParametersSize = 0;
};

// ---- Variable and parameter records ------------------------------------------------------

inline constexpr uint32 VariableObjectFlags = RF_Public | RF_MarkAsNative | RF_Transient;
inline constexpr uint32 ParameterObjectFlags = RF_Public | RF_Transient;

// The property flag sets of the module's variables and parameters.
// A class of rows names them unqualified: its rows derive from this set.
struct PropertyFlagSet {
  static constexpr uint64 Widget = CPF_NativeAccessSpecifierPublic | CPF_BlueprintVisible |
                                   CPF_ExportObject | CPF_InstancedReference;
  static constexpr uint64 Component = Widget | CPF_NonTransactional;
  static constexpr uint64 Animation = CPF_NativeAccessSpecifierPublic | CPF_BlueprintVisible |
                                      CPF_BlueprintReadOnly | CPF_Transient;
  static constexpr uint64 Setting =
      CPF_NativeAccessSpecifierPublic | CPF_Edit | CPF_BlueprintVisible;
  static constexpr uint64 AdvancedSetting =
      Setting | CPF_DisableEditOnInstance | CPF_AdvancedDisplay;
  static constexpr uint64 GraphMember =
      CPF_NativeAccessSpecifierPublic | CPF_Transient | CPF_DuplicateTransient;
  static constexpr uint64 GraphDelegate = GraphMember | CPF_InstancedReference;
  static constexpr uint64 Parameter = CPF_NativeAccessSpecifierPublic | CPF_Parm;
  static_assert(Widget == 0x001000000008000Cull && Component == 0x001000040008000Cull &&
                Animation == 0x0010000000002014ull && Setting == 0x0010000000000005ull &&
                AdvancedSetting == 0x0010040000010005ull && GraphMember == 0x0010000000202000ull &&
                GraphDelegate == 0x0010000000282000ull && Parameter == 0x0010000000000080ull);
};

constexpr ReflectedPropertyRecord ValueRecord(const char* Name, uint64 Flags, uint8 TypeCode,
                                              int32 Offset,
                                              uint32 ObjectFlags = VariableObjectFlags) {
  return {.NameUTF8 = Name,
          .RepNotifyFuncUTF8 = nullptr,
          .PropertyFlags = Flags,
          .TypeCode = TypeCode,
          .ObjectFlags = ObjectFlags,
          .ArrayDim = 1,
          .Offset = Offset};
}

constexpr ReflectedPropertyRecord ObjectRecord(const char* Name, uint64 Flags, int32 Offset,
                                               UClass* (*ClassFunc)()) {
  ReflectedPropertyRecord Record = ValueRecord(Name, Flags, PTC_Object, Offset);
  Record.ClassFunc = ClassFunc;
  return Record;
}

// A class reference; MetaClassFunc gives the class its values derive from.
constexpr ReflectedPropertyRecord ClassRecord(const char* Name, uint64 Flags, int32 Offset,
                                              UClass* (*MetaClassFunc)()) {
  ReflectedPropertyRecord Record = ValueRecord(Name, Flags, PTC_Class, Offset);
  Record.ClassFunc = MetaClassFunc;
  return Record;
}

constexpr ReflectedPropertyRecord StructRecord(const char* Name, uint64 Flags, int32 Offset,
                                               UScriptStruct* (*StructFunc)()) {
  ReflectedPropertyRecord Record = ValueRecord(Name, Flags, PTC_Struct, Offset);
  Record.ScriptStructFunc = StructFunc;
  return Record;
}

constexpr ReflectedPropertyRecord DelegateRecord(const char* Name, uint64 Flags, int32 Offset,
                                                 UFunction* (*SignatureFunc)()) {
  ReflectedPropertyRecord Record = ValueRecord(Name, Flags, PTC_Delegate, Offset);
  Record.SignatureFunctionFunc = SignatureFunc;
  return Record;
}

// A bool that occupies a whole byte: its position is what its set routine writes.
constexpr ReflectedPropertyRecord BoolRecord(const char* Name, uint64 Flags, size_t OwnerSize,
                                             void (*SetBit)(void*)) {
  return {.NameUTF8 = Name,
          .RepNotifyFuncUTF8 = nullptr,
          .PropertyFlags = Flags,
          .TypeCode = PTC_Bool | PTC_NativeBool,
          .ObjectFlags = VariableObjectFlags,
          .ArrayDim = 1,
          .ElementSize = 1,
          .SizeOfOuter = OwnerSize,
          .SetBitFunc = SetBit};
}

constexpr ReflectedPropertyRecord ParameterRecord(const char* Name, uint8 TypeCode) {
  return ValueRecord(Name, PropertyFlagSet::Parameter, TypeCode, 0, ParameterObjectFlags);
}

constexpr ReflectedPropertyRecord ObjectParameterRecord(const char* Name, int32 Offset,
                                                        UClass* (*ClassFunc)()) {
  ReflectedPropertyRecord Record =
      ValueRecord(Name, PropertyFlagSet::Parameter, PTC_Object, Offset, ParameterObjectFlags);
  Record.ClassFunc = ClassFunc;
  return Record;
}

constexpr ReflectedPropertyRecord StructParameterRecord(const char* Name, int32 Offset,
                                                        UScriptStruct* (*StructFunc)()) {
  ReflectedPropertyRecord Record =
      ValueRecord(Name, PropertyFlagSet::Parameter, PTC_Struct, Offset, ParameterObjectFlags);
  Record.ScriptStructFunc = StructFunc;
  return Record;
}

// The single parameters of the module's events and graph functions.
inline constexpr ReflectedPropertyRecord EntryPointRecord =
    ParameterRecord("bpp__EntryPoint__pf", PTC_Int);
inline constexpr ReflectedPropertyRecord DeltaSecondsRecord =
    ParameterRecord("bpp__DeltaSeconds__pf", PTC_Float);
inline constexpr ReflectedPropertyRecord AxisValueRecord =
    ParameterRecord("bpp__AxisValue__pf", PTC_Float);
inline constexpr ReflectedPropertyRecord ForwardValueRecord =
    ParameterRecord("bpp__ForwardValue__pf", PTC_Float);
inline constexpr ReflectedPropertyRecord RightValueRecord =
    ParameterRecord("bpp__RightValue__pf", PTC_Float);
inline constexpr ReflectedPropertyRecord UpValueRecord =
    ParameterRecord("bpp__UpValue__pf", PTC_Float);
inline constexpr const ReflectedPropertyRecord* EntryPointParameter[] = {&EntryPointRecord};
inline constexpr const ReflectedPropertyRecord* DeltaSecondsParameter[] = {&DeltaSecondsRecord};
inline constexpr const ReflectedPropertyRecord* AxisValueParameter[] = {&AxisValueRecord};
inline constexpr const ReflectedPropertyRecord* ForwardValueParameter[] = {&ForwardValueRecord};
inline constexpr const ReflectedPropertyRecord* RightValueParameter[] = {&RightValueRecord};
inline constexpr const ReflectedPropertyRecord* UpValueParameter[] = {&UpValueRecord};

template <typename T, typename TOperations = T>
constexpr ReflectedFunction<T, TOperations> Event(const char* Name, EFunctionKind Kind,
                                                  void (TOperations::*Operation)()) {
  return {.Name = Name, .Kind = Kind, .Shape = EThunkShape::NoParameter, .Operation = Operation};
}

template <typename T>
constexpr ReflectedFunction<T> Event(const char* Name, EFunctionKind Kind,
                                     void (T::*Operation)(float),
                                     const ReflectedPropertyRecord* const* Parameter) {
  return {.Name = Name,
          .Kind = Kind,
          .Shape = EThunkShape::Float,
          .FloatOperation = Operation,
          .Parameters = Parameter,
          .NumParameters = 1};
}

// A parameterless event that runs Operation on row Row of its class's table.
template <typename T, typename TOperations = T>
constexpr ReflectedFunction<T, TOperations> RowEvent(const char* Name, EFunctionKind Kind,
                                                     void (TOperations::*Operation)(int32),
                                                     int32 Row) {
  return {
      .Name = Name, .Kind = Kind, .Shape = EThunkShape::Row, .RowOperation = Operation, .Row = Row};
}

// The parameters of the component pointer events, at their places in the engine's records.
inline constexpr ReflectedPropertyRecord TouchedComponentRecord = ObjectParameterRecord(
    "TouchedComponent", int32(offsetof(FComponentOnClickedParams, TouchedComponent)),
    &UPrimitiveComponent::StaticClass);
inline constexpr ReflectedPropertyRecord ButtonPressedRecord = StructParameterRecord(
    "ButtonPressed", int32(offsetof(FComponentOnClickedParams, ButtonPressed)),
    &FKey::StaticStruct);
static_assert(offsetof(FComponentCursorOverParams, TouchedComponent) ==
              offsetof(FComponentOnClickedParams, TouchedComponent));
inline constexpr const ReflectedPropertyRecord* CursorParameters[] = {&TouchedComponentRecord};
inline constexpr const ReflectedPropertyRecord* ClickParameters[] = {&ButtonPressedRecord,
                                                                     &TouchedComponentRecord};

// A handler of OnBeginCursorOver or OnEndCursorOver of a component.
template <typename T>
constexpr ReflectedFunction<T> CursorEvent(const char* Name,
                                           void (T::*Operation)(UPrimitiveComponent*)) {
  return {.Name = Name,
          .Kind = EFunctionKind::Handler,
          .CursorOperation = Operation,
          .Parameters = CursorParameters,
          .NumParameters = 1,
          .ParametersSize = sizeof(FComponentCursorOverParams)};
}

// A handler of OnClicked of a component.
template <typename T>
constexpr ReflectedFunction<T> ClickEvent(const char* Name,
                                          void (T::*Operation)(UPrimitiveComponent*, FKey)) {
  return {.Name = Name,
          .Kind = EFunctionKind::Handler,
          .ClickOperation = Operation,
          .Parameters = ClickParameters,
          .NumParameters = 2,
          .ParametersSize = sizeof(FComponentOnClickedParams)};
}

template <typename T>
constexpr ReflectedFunction<T> GraphFunction(const char* Name, void (T::*Operation)(int32)) {
  return {.Name = Name,
          .Kind = EFunctionKind::GraphFunction,
          .Shape = EThunkShape::Graph,
          .GraphOperation = Operation,
          .Parameters = EntryPointParameter,
          .NumParameters = 1};
}

template <typename T>
constexpr ReflectedFunction<T> DelegateSignature(const char* Name) {
  return {.Name = Name, .Kind = EFunctionKind::DelegateSignature};
}

// Names made by a rule: Base, Base_1, Base_2, ... (the engine's names of repeated graph nodes).
template <size_t Count, size_t Width = 48>
struct NumberedNames {
  std::array<std::array<char, Width>, Count> Texts{};
  constexpr const char* operator[](size_t Number) const { return Texts[Number].data(); }
};

template <size_t Count, size_t Width = 48>
constexpr NumberedNames<Count, Width> MakeNumberedNames(std::string_view Base) {
  NumberedNames<Count, Width> Names;
  for (size_t Number = 0; Number < Count; ++Number) {
    auto& Text = Names.Texts[Number];
    size_t Length = 0;
    for (char Character : Base) Text[Length++] = Character;
    if (Number > 0) {
      Text[Length++] = '_';
      char Digits[20] = {};
      size_t DigitCount = 0;
      for (size_t Rest = Number; Rest > 0; Rest /= 10) Digits[DigitCount++] = char('0' + Rest % 10);
      while (DigitCount > 0) Text[Length++] = Digits[--DigitCount];
    }
    Text[Length] = '\0';
  }
  return Names;
}

// The hover colours of the menus' labels: K2Node_MakeStruct_SlateColor, _1, ... _21.
inline constexpr auto SlateColorMemberNames = MakeNumberedNames<22>("K2Node_MakeStruct_SlateColor");

// Records of Count consecutive struct members of one array, named from Names[FirstNumber] on.
template <size_t Count, typename TNames>
constexpr std::array<ReflectedPropertyRecord, Count> StructArrayRecords(
    const TNames& Names, size_t FirstNumber, uint64 Flags, int32 FirstOffset, int32 Stride,
    UScriptStruct* (*StructFunc)()) {
  std::array<ReflectedPropertyRecord, Count> Records{};
  for (size_t Index = 0; Index < Count; ++Index) {
    Records[Index] = StructRecord(Names[FirstNumber + Index], Flags,
                                  FirstOffset + int32(Index) * Stride, StructFunc);
  }
  return Records;
}

template <size_t... Sizes>
constexpr auto JoinRecords(const std::array<ReflectedPropertyRecord, Sizes>&... Parts) {
  std::array<ReflectedPropertyRecord, (Sizes + ...)> Joined{};
  size_t Next = 0;
  ((std::copy(Parts.begin(), Parts.end(), Joined.begin() + Next), Next += Sizes), ...);
  return Joined;
}

// A class's property list: its records, last declared first.
template <size_t Count>
constexpr std::array<const ReflectedPropertyRecord*, Count> ReversedRecordList(
    const std::array<ReflectedPropertyRecord, Count>& Records) {
  std::array<const ReflectedPropertyRecord*, Count> List{};
  for (size_t Index = 0; Index < Count; ++Index) List[Index] = &Records[Count - 1 - Index];
  return List;
}

// ---- Native thunks -----------------------------------------------------------------------

// Skips the end-of-parameters code of a call from byte code.
inline void SkipEndOfParameters(FFrame& Stack) {
  if (Stack.Code) ++Stack.Code;
}

// Takes the next argument of a native call from the frame's parameter record chain.
inline void ReadNextRecordArgument(FFrame& Stack, void* Value) {
  FProperty* Record = Stack.PropertyChainForCompiledIn;
  Stack.PropertyChainForCompiledIn = Record ? Record->NextParameter : nullptr;
  ReadPropertyArgument(Stack, Value, Record);
}

// Takes the single argument from the byte code, or from the frame's parameter record chain for
// a native call, then skips the end-of-parameters code.
template <typename TValue>
TValue ReadSingleArgument(FFrame& Stack) {
  TValue Value{};
  if (Stack.Code) {
    StepScriptCode(Stack, Stack.Object, &Value);
  } else {
    ReadNextRecordArgument(Stack, &Value);
  }
  SkipEndOfParameters(Stack);
  return Value;
}

template <const auto& Functions>
using FunctionOwner = typename std::ranges::range_value_t<decltype(Functions)>::ClassType;

template <const auto& Functions, size_t Index>
void NativeThunk(UObject* Context, FFrame& Stack, void*) {
  constexpr const auto& Function = Functions[Index];
  auto* Self = static_cast<FunctionOwner<Functions>*>(Context);
  if constexpr (Function.Shape == EThunkShape::NoParameter) {
    SkipEndOfParameters(Stack);
    (Self->*Function.Operation)();
  } else if constexpr (Function.Shape == EThunkShape::Float) {
    const float Value = ReadSingleArgument<float>(Stack);
    (Self->*Function.FloatOperation)(Value);
  } else if constexpr (Function.Shape == EThunkShape::Graph) {
    const int32 Value = ReadSingleArgument<int32>(Stack);
    (Self->*Function.GraphOperation)(Value);
  } else if constexpr (Function.Shape == EThunkShape::Row) {
    SkipEndOfParameters(Stack);
    (Self->*Function.RowOperation)(Function.Row);
  } else if constexpr (Function.CursorOperation != nullptr) {
    UPrimitiveComponent* TouchedComponent = nullptr;
    ReadNextRecordArgument(Stack, &TouchedComponent);
    SkipEndOfParameters(Stack);
    (Self->*Function.CursorOperation)(TouchedComponent);
  } else if constexpr (Function.ClickOperation != nullptr) {
    UPrimitiveComponent* TouchedComponent = nullptr;
    FKey ButtonPressed;
    ReadNextRecordArgument(Stack, &TouchedComponent);
    ReadNextRecordArgument(Stack, &ButtonPressed);
    SkipEndOfParameters(Stack);
    (Self->*Function.ClickOperation)(TouchedComponent, std::move(ButtonPressed));
  }
}

// ---- Function tables generated from a class's function records ---------------------------

template <const auto& Functions>
constexpr std::array<FunctionParameterBlock, std::size(Functions)> MakeFunctionBlocks() {
  using T = FunctionOwner<Functions>;
  std::array<FunctionParameterBlock, std::size(Functions)> Blocks{};
  for (size_t Index = 0; Index < std::size(Functions); ++Index) {
    const auto& Function = Functions[Index];
    const bool bHasParameter = Function.NumParameters > 0;
    // A single parameter without a stated size is a 4-byte number.
    const size_t ParametersSize =
        Function.ParametersSize ? Function.ParametersSize : (bHasParameter ? size_t(4) : size_t(0));
    Blocks[Index] = {&ClassAsObject<&T::ConstructReflectedClass>,
                     nullptr,
                     Function.Name,
                     nullptr,
                     nullptr,
                     ParametersSize,
                     Function.Parameters,
                     Function.NumParameters,
                     ParameterObjectFlags,
                     FunctionFlagsOf(Function.Kind),
                     0,
                     0};
  }
  return Blocks;
}

template <const auto& Functions>
inline constexpr auto FunctionBlocks = MakeFunctionBlocks<Functions>();

// The class's ConstructReflectedFunction of one function.
template <const auto& Functions, size_t Index>
UFunction* ConstructFunction() {
  return ConstructReflectedFunction(FunctionBlocks<Functions>[Index]);
}

// The function list: delegate signatures first, then every other function in ascending name
// order without regard to letter case.
template <const auto& Functions>
constexpr auto MakeFunctionList() {
  constexpr size_t Count = std::size(Functions);
  constexpr auto Constructors = []<size_t... Index>(std::index_sequence<Index...>) {
    return std::array<UFunction* (*)(), Count>{&ConstructFunction<Functions, Index>...};
  }
  (std::make_index_sequence<Count>());
  std::array<size_t, Count> Order{};
  for (size_t Index = 0; Index < Count; ++Index) Order[Index] = Index;
  std::sort(Order.begin(), Order.end(), [](size_t A, size_t B) {
    const bool bDelegateA = Functions[A].Kind == EFunctionKind::DelegateSignature;
    const bool bDelegateB = Functions[B].Kind == EFunctionKind::DelegateSignature;
    if (bDelegateA != bDelegateB) return bDelegateA;
    return CompareTextIgnoreCase(Functions[A].Name, Functions[B].Name) < 0;
  });
  std::array<FunctionListEntry, Count> List{};
  for (size_t Index = 0; Index < Count; ++Index) {
    List[Index] = {Constructors[Order[Index]], Functions[Order[Index]].Name};
  }
  return List;
}

template <const auto& Functions>
constexpr size_t CountNativeFunctions() {
  size_t Count = 0;
  for (const auto& Function : Functions) {
    if (Function.Kind != EFunctionKind::DelegateSignature) ++Count;
  }
  return Count;
}

// The native-function table: every function but the delegate signatures, with its thunk.
template <const auto& Functions>
constexpr auto MakeNativeFunctionTable() {
  constexpr size_t Count = std::size(Functions);
  constexpr auto Thunks = []<size_t... Index>(std::index_sequence<Index...>) {
    return std::array<FNativeFuncPtr, Count>{&NativeThunk<Functions, Index>...};
  }
  (std::make_index_sequence<Count>());
  std::array<NativeFunctionEntry, CountNativeFunctions<Functions>()> Table{};
  size_t Next = 0;
  for (size_t Index = 0; Index < Count; ++Index) {
    if (Functions[Index].Kind == EFunctionKind::DelegateSignature) continue;
    Table[Next++] = {Functions[Index].Name, Thunks[Index]};
  }
  return Table;
}

template <const auto& Functions>
constexpr size_t FunctionIndex(std::string_view Name) {
  for (size_t Index = 0; Index < std::size(Functions); ++Index) {
    if (std::string_view(Functions[Index].Name) == Name) return Index;
  }
  return std::size(Functions);
}

}  // namespace ConvertedClass

// Records of the variable Member of ThisClass, named after the member.
#define CONVERTED_OBJECT_VARIABLE(Flags, Member, TReferencedClass) \
  CONVERTED_NAMED_OBJECT_VARIABLE(#Member, Flags, Member, TReferencedClass)
// For a variable whose name is no C++ identifier (blanks, accented letters).
#define CONVERTED_NAMED_OBJECT_VARIABLE(Name, Flags, Member, TReferencedClass) \
  ConvertedClass::ObjectRecord(Name, Flags, STRUCT_OFFSET(ThisClass, Member),  \
                               &TReferencedClass::StaticClass)
#define CONVERTED_FLOAT_VARIABLE(Flags, Member) \
  ConvertedClass::ValueRecord(#Member, Flags, PTC_Float, STRUCT_OFFSET(ThisClass, Member))
// A number, byte or name variable, under a name of its own.
#define CONVERTED_NAMED_VALUE_VARIABLE(Name, Flags, TypeCode, Member) \
  ConvertedClass::ValueRecord(Name, Flags, TypeCode, STRUCT_OFFSET(ThisClass, Member))
#define CONVERTED_INT_VARIABLE(Flags, Member) \
  CONVERTED_NAMED_VALUE_VARIABLE(#Member, Flags, PTC_Int, Member)
#define CONVERTED_STRUCT_VARIABLE(Flags, Member, TStruct)                        \
  ConvertedClass::StructRecord(#Member, Flags, STRUCT_OFFSET(ThisClass, Member), \
                               &TStruct::StaticStruct)
// A class reference whose classes derive from TMetaClass.
#define CONVERTED_NAMED_CLASS_VARIABLE(Name, Flags, Member, TMetaClass)      \
  ConvertedClass::ClassRecord(Name, Flags, STRUCT_OFFSET(ThisClass, Member), \
                              &TMetaClass::StaticClass)
#define CONVERTED_BOOL_VARIABLE(Name, Flags, Member) \
  ConvertedClass::BoolRecord(                        \
      Name, Flags, sizeof(ThisClass),                \
      &ConvertedClass::SetBoolMember<size_t(STRUCT_OFFSET(ThisClass, Member))>)
