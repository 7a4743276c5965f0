#pragma once
// Reflection types: fields, structs, classes (native and dynamic), functions and script structs,
// with the macros that give engine classes their class objects.

#include <map>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "CoreUObject/Object.h"

class FProperty;
class UFunction;
class UScriptStruct;

using FNativeFuncPtr = void (*)(UObject* Context, FFrame& Stack, void* Result);
using ClassConstructorType = void (*)(const FObjectInitializer&);
using ClassVTableHelperCtorCallerType = UObject* (*)();
using ClassAddReferencedObjectsType = void (*)(UObject*);
class UDynamicClass;
using DynamicClassInitializerType = void (*)(UDynamicClass*);

class UField : public UObject {
 public:
  static UClass* StaticClass();
};

class FArrayProperty;

// A type's reflected object references by byte position: single references, and arrays of
// them with their property.
struct FReferenceLayout {
  TArray<int32> Single;
  TArray<std::pair<int32, const FArrayProperty*>> Arrays;
};

class UStruct : public UField {
 public:
  static UClass* StaticClass();
  ~UStruct() override;

  UStruct* GetSuperStruct() const { return SuperStruct; }
  void SetSuperStruct(UStruct* Super);
  bool IsChildOf(const UStruct* Base) const;

  // Own properties, in the order they were added.
  const TArray<FProperty*>& GetOwnProperties() const { return OwnProperties; }
  // Takes ownership.
  void AddProperty(FProperty* Property);
  // Own and inherited properties, nearest class first.
  FProperty* FindPropertyByName(FName Name) const;
  TArray<FProperty*> AllProperties() const;

  int32 GetPropertiesSize() const { return PropertiesSize; }
  int32 GetMinAlignment() const { return MinAlignment; }
  void SetPropertiesSize(int32 Size) { PropertiesSize = Size; }
  void SetMinAlignment(int32 Alignment) { MinAlignment = Alignment; }

  // Where the object references among the own and inherited properties are, nested structs
  // included: what the garbage collector follows. Kept with the struct and made again only
  // after some struct's properties or super struct changed.
  const FReferenceLayout& GetReferenceLayout() const {
    return ReferenceLayoutGeneration == LayoutGeneration ? ReferenceLayout : MakeReferenceLayout();
  }

 protected:
  // Moves whenever any struct's properties or super struct change: what is derived from the
  // layout of a struct and its supers is stale once it moved. Starts above the zero that marks a
  // cache never made. Not engine state: it belongs to the types, as the classes themselves.
  static inline uint64 LayoutGeneration = 1;

  UStruct* SuperStruct = nullptr;
  TArray<FProperty*> OwnProperties;
  int32 PropertiesSize = 0;
  int32 MinAlignment = 1;

 private:
  const FReferenceLayout& MakeReferenceLayout() const;
  mutable FReferenceLayout ReferenceLayout;
  mutable uint64 ReferenceLayoutGeneration = 0;
};

class UClass : public UStruct {
 public:
  static UClass* StaticClass();

  UClass* GetSuperClass() const { return static_cast<UClass*>(GetSuperStruct()); }
  bool HasAnyClassFlags(uint32 Flags) const { return (ClassFlags & Flags) != 0; }

  UFunction* FindFunctionByName(FName Name, bool bIncludeSuper = true) const;
  void AddFunctionToFunctionMap(UFunction* Function);
  // Functions in the order they were constructed.
  const TArray<UFunction*>& GetOwnFunctions() const { return OwnFunctions; }

  void AddNativeFunction(FName Name, FNativeFuncPtr Pointer);
  FNativeFuncPtr FindNativeFunction(FName Name) const;
  const std::unordered_map<FName, FNativeFuncPtr>& GetNativeFunctionTable() const {
    return NativeFunctionLookupTable;
  }

  // Makes the class ready to have instances (a dynamic class is constructed and initialised).
  virtual void PrepareForInstances() {}
  // Its instances are types (classes, functions, structs), which the collector always keeps.
  bool MakesTypes() const {
    return MakesTypesGeneration == LayoutGeneration ? bMakesTypes : FindMakesTypes();
  }

  uint32 ClassFlags = 0;
  uint64 ClassCastFlags = 0;
  FName ClassConfigName;
  ClassConstructorType ClassConstructor = nullptr;
  ClassAddReferencedObjectsType ClassAddReferencedObjects = nullptr;
  UClass* ClassWithin = nullptr;

 private:
  std::unordered_map<FName, UFunction*> FuncMap;
  TArray<UFunction*> OwnFunctions;
  std::unordered_map<FName, FNativeFuncPtr> NativeFunctionLookupTable;
  bool FindMakesTypes() const;
  mutable bool bMakesTypes = false;
  mutable uint64 MakesTypesGeneration = 0;
};

// A class converted from content: built from static records on first request.
class UDynamicClass : public UClass {
 public:
  static UClass* StaticClass();

  void PrepareForInstances() override;
  void ReportNativeReferences(FReferenceCollector& Collector) override;
  // Runs the dynamic-class initializer if it has not run yet.
  void InitializeIfNeeded();
  bool IsDynamicClassInitialized() const { return bDynamicClassInitialized; }

  TArray<UObject*> UsedAssets;
  TArray<UObject*> ComponentTemplates;
  TArray<UObject*> ReferencedConvertedFields;
  TArray<UObject*> DynamicBindingObjects;
  TArray<UObject*> MiscConvertedSubobjects;
  // Timeline templates; each actor of the class gets a timeline component built from each.
  TArray<UObject*> Timelines;
  DynamicClassInitializerType DynamicClassInitializer = nullptr;

 private:
  bool bDynamicClassInitialized = false;
  bool bInitializing = false;
};

class UFunction : public UStruct {
 public:
  static UClass* StaticClass();

  void Invoke(UObject* Object, FFrame& Stack, void* Result);
  // The first parameter record of the chain handed to native thunks.
  FProperty* FirstParameter() const;
  bool HasAnyFunctionFlags(uint32 Flags) const { return (FunctionFlags & Flags) != 0; }

  uint32 FunctionFlags = 0;
  uint8 NumParms = 0;
  uint16 ParmsSize = 0;
  uint16 RPCId = 0;
  uint16 RPCResponseId = 0;
  FNativeFuncPtr Func = nullptr;
};

class UDelegateFunction : public UFunction {
 public:
  static UClass* StaticClass();
};

// Copy semantics of a reflected struct's values.
struct FStructOps {
  void (*Construct)(void* Dest) = nullptr;
  void (*Destruct)(void* Value) = nullptr;
  void (*Copy)(void* Dest, const void* Source) = nullptr;
};

class UScriptStruct : public UStruct {
 public:
  static UClass* StaticClass();
  FStructOps Ops;
};

template <typename T>
FStructOps MakeStructOps() {
  return FStructOps{[](void* Dest) { new (Dest) T(); },
                    [](void* Value) { static_cast<T*>(Value)->~T(); },
                    [](void* Dest, const void* Source) {
                      *static_cast<T*>(Dest) = *static_cast<const T*>(Source);
                    }};
}

// Finds or makes the script struct of a native struct type in a "/Script/..." package.
UScriptStruct* FindOrCreateScriptStruct(const char* PackagePath, const char* Name, int32 Size,
                                        int32 Alignment, FStructOps Ops = {});

// Builds the class object of a native engine class.
UClass* GetPrivateStaticClassBody(const char* PackagePath, const char* ClassName, uint32 Size,
                                  uint32 Alignment, ClassConstructorType Constructor,
                                  UClass* (*SuperGetter)(), uint32 ClassFlags,
                                  const char* ConfigName, void (*RegisterNatives)(UClass*));

// Runs the constructor of a class on the storage of the initializer.
template <typename T>
void InternalConstructor(const FObjectInitializer& Initializer) {
  if constexpr (std::is_constructible_v<T, const FObjectInitializer&>) {
    new (Initializer.GetObj()) T(Initializer);
  } else {
    new (Initializer.GetObj()) T();
  }
}

#define DECLARE_ENGINE_CLASS(TClass, TSuperClass) \
 public:                                          \
  using Super = TSuperClass;                      \
  using ThisClass = TClass;                       \
  static UClass* StaticClass();

#define IMPLEMENT_ENGINE_CLASS_WITH_NATIVES(TClass, PackagePath, ClassName, Flags, Config,     \
                                            RegisterNatives)                                   \
  UClass* TClass::StaticClass() {                                                              \
    static UClass* const Class = GetPrivateStaticClassBody(                                    \
        PackagePath, ClassName, sizeof(TClass), alignof(TClass), &InternalConstructor<TClass>, \
        &TClass::Super::StaticClass, Flags, Config, RegisterNatives);                          \
    return Class;                                                                              \
  }

#define IMPLEMENT_ENGINE_CLASS(TClass, PackagePath, ClassName, Flags, Config) \
  IMPLEMENT_ENGINE_CLASS_WITH_NATIVES(TClass, PackagePath, ClassName, Flags, Config, nullptr)

// Byte position of a member within its class (the classes here use single inheritance).
#define STRUCT_OFFSET(TClass, Member)                                                            \
  ([]() {                                                                                        \
    _Pragma("GCC diagnostic push") _Pragma(                                                      \
        "GCC diagnostic ignored \"-Winvalid-offsetof\"") return int32(offsetof(TClass, Member)); \
    _Pragma("GCC diagnostic pop")                                                                \
  }())
