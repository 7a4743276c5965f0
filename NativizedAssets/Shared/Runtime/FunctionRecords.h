#pragma once
// The function records of the converted classes: reflected functions with their kinds, flags,
// parameters and operations, and the function list and function blocks generated from a
// class's function rows.

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <ranges>
#include <string_view>
#include <utility>

#include "Core/TextCase.h"
#include "CoreUObject/ReflectedRecords.h"
#include "Engine/ActorComponent.h"
#include "InputCore/Keys.h"
#include "Shared/Runtime/PropertyRecords.h"

namespace ConvertedClass {

// Finds the function object in its (constructed) class, or builds it from its block.
UFunction* ConstructReflectedFunction(const FunctionParameterBlock& Function);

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

// Which operation member a function's thunk calls; None for a delegate signature, which is
// never called. Kept apart from the members: an address compared with null is no constant
// expression in a sanitized build.
enum class EThunkShape : uint8 { None, NoParameter, Float, Graph, Row, Cursor, Click };

// One reflected function of class T and the operation its thunk calls, by its shape: a
// parameterless event, an event with one float, a graph function, a parameterless event over a
// row of the class's table, or a component's cursor or click event. The operation may be
// declared by a C++ base TOperations that several classes share.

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
          .Shape = EThunkShape::Cursor,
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
          .Shape = EThunkShape::Click,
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

template <const auto& Functions>
using FunctionOwner = typename std::ranges::range_value_t<decltype(Functions)>::ClassType;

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
constexpr size_t FunctionIndex(std::string_view Name) {
  for (size_t Index = 0; Index < std::size(Functions); ++Index) {
    if (std::string_view(Functions[Index].Name) == Name) return Index;
  }
  return std::size(Functions);
}

}  // namespace ConvertedClass
