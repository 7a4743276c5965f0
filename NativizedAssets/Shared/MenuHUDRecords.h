#pragma once
// The reflected records that the three menu HUD classes have in common, each under its own class:
// the engine event ReceiveBeginPlay and the scene root DefaultSceneRoot.

#include "Shared/ConvertedClass.h"

template <typename T>
struct TMenuHUDRecords {
  static constexpr ConvertedClass::ReflectedFunction<T> Functions[] = {ConvertedClass::Event<T>(
      "ReceiveBeginPlay", ConvertedClass::EFunctionKind::EngineEvent, &T::ReceiveBeginPlay)};
  static constexpr auto FunctionList = ConvertedClass::MakeFunctionList<Functions>();
  static constexpr auto NativeFunctions = ConvertedClass::MakeNativeFunctionTable<Functions>();
  static constexpr std::array Variables = {ConvertedClass::ObjectRecord(
      "DefaultSceneRoot", ConvertedClass::PropertyFlagSet::Component,
      STRUCT_OFFSET(T, DefaultSceneRoot), &USceneComponent::StaticClass)};
  static constexpr auto PropertyList = ConvertedClass::ReversedRecordList(Variables);
  static constexpr ClassParameterBlock ClassParams =
      ConvertedClass::MakeClassParameterBlock<T>(FunctionList, PropertyList);
};
