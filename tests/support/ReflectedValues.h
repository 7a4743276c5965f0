#pragma once
// Reads an object's reflected members by name, as the engine's reflection sees them: a missing
// member or one of another kind reads as an impossible value, so that a test fails on it.

#include <string>
#include <vector>

#include "CoreUObject/Property.h"

namespace ReflectedValues {

template <typename TProperty>
const TProperty* Member(const UObject* Object, const std::string& Name) {
  return FindFProperty<TProperty>(Object->GetClass(), FName(Name));
}

inline int32 Int(const UObject* Object, const std::string& Name) {
  const auto* Property = Member<FIntProperty>(Object, Name);
  return Property ? *static_cast<const int32*>(Property->ContainerPtrToValuePtr(Object)) : -1;
}

inline bool Bool(const UObject* Object, const std::string& Name) {
  const auto* Property = Member<FBoolProperty>(Object, Name);
  return Property && Property->GetPropertyValue(Object);
}

inline UObject* Reference(const UObject* Object, const std::string& Name) {
  const auto* Property = Member<FObjectProperty>(Object, Name);
  return Property ? Property->GetObjectPropertyValue(Object) : nullptr;
}

template <typename TStruct>
const TStruct* Struct(const UObject* Object, const std::string& Name) {
  const auto* Property = Member<FStructProperty>(Object, Name);
  return Property ? static_cast<const TStruct*>(Property->ContainerPtrToValuePtr(Object)) : nullptr;
}

// The elements of an array of references; a missing array reads as one null element.
inline std::vector<UObject*> References(UObject* Object, const std::string& Name) {
  const auto* Property = Member<FArrayProperty>(Object, Name);
  if (!Property) return {nullptr};
  std::vector<UObject*> Elements;
  for (int32 Index = 0; Index < Property->Num(Object); ++Index) {
    Elements.push_back(*static_cast<UObject**>(Property->GetElementPtr(Object, Index)));
  }
  return Elements;
}

}  // namespace ReflectedValues
