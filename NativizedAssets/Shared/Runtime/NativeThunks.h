#pragma once
// The native thunks of the converted classes: how a reflected call reaches the class's
// operation, and the native-function table generated from a class's function rows.

#include <array>
#include <cstddef>
#include <iterator>
#include <utility>

#include "CoreUObject/Script.h"
#include "Shared/Runtime/FunctionRecords.h"

namespace ConvertedClass {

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
  } else if constexpr (Function.Shape == EThunkShape::Cursor) {
    UPrimitiveComponent* TouchedComponent = nullptr;
    ReadNextRecordArgument(Stack, &TouchedComponent);
    SkipEndOfParameters(Stack);
    (Self->*Function.CursorOperation)(TouchedComponent);
  } else if constexpr (Function.Shape == EThunkShape::Click) {
    UPrimitiveComponent* TouchedComponent = nullptr;
    FKey ButtonPressed;
    ReadNextRecordArgument(Stack, &TouchedComponent);
    ReadNextRecordArgument(Stack, &ButtonPressed);
    SkipEndOfParameters(Stack);
    (Self->*Function.ClickOperation)(TouchedComponent, std::move(ButtonPressed));
  }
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

}  // namespace ConvertedClass
