#pragma once
// The property records of the converted classes: variables and parameters with their flag sets,
// names made by a rule, and the property list that a class hands the engine.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "CoreUObject/Property.h"
#include "CoreUObject/ReflectedRecords.h"

namespace ConvertedClass {

// Stores 1 into the byte at Offset of an owner block and touches nothing else. Works on the
// engine's scratch block as well as on an instance, since it never treats the block as a T.
template <size_t Offset>
void SetBoolMember(void* Owner) {
  static_cast<uint8*>(Owner)[Offset] = 1;
}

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
  // A graph member that refers to a component.
  static constexpr uint64 GraphComponent = GraphMember | CPF_InstancedReference;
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

// An array member of TElement values. Its element's record follows it in declaration order.
template <typename TElement>
constexpr ReflectedPropertyRecord ArrayRecord(const char* Name, uint64 Flags, int32 Offset) {
  ReflectedPropertyRecord Record = ValueRecord(Name, Flags, PTC_Array, Offset);
  Record.ArrayOps = &ScriptArrayOpsOf<TElement>;
  return Record;
}

// The element record of an array of object references: the array's name, no flags, at 0.
constexpr ReflectedPropertyRecord ObjectElementRecord(const char* Name, UClass* (*ClassFunc)()) {
  return ObjectRecord(Name, CPF_None, 0, ClassFunc);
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
// An array of references to TElement, then its element's record.
#define CONVERTED_NAMED_OBJECT_ARRAY_VARIABLE(Name, Flags, Member, TElement)             \
  ConvertedClass::ArrayRecord<TElement*>(Name, Flags, STRUCT_OFFSET(ThisClass, Member)), \
      ConvertedClass::ObjectElementRecord(Name, &TElement::StaticClass)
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
