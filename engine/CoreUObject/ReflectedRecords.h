#pragma once
// The static records from which converted classes, their functions and variables are built,
// and the operations that build them.

#include <cstddef>

#include "CoreUObject/Class.h"

class FProperty;
struct FScriptArrayOps;

// Kind codes of a property record; 0x20 marks a bool that occupies a whole byte.
enum EPropertyTypeCode : uint8 {
  PTC_Byte = 0,
  PTC_Int = 3,
  PTC_Float = 10,
  PTC_Bool = 12,
  PTC_Class = 17,
  PTC_Object = 18,
  PTC_Name = 20,
  PTC_Array = 22,
  PTC_Struct = 25,
  PTC_Delegate = 26,
  PTC_KindMask = 0x1F,
  PTC_NativeBool = 0x20,
};

struct ReflectedPropertyRecord {
  const char* NameUTF8;
  const char* RepNotifyFuncUTF8;
  uint64 PropertyFlags;
  uint8 TypeCode;
  uint32 ObjectFlags;
  int32 ArrayDim;
  // Every kind but Bool: the byte position within the object or parameter block.
  int32 Offset = 0;
  UClass* (*ClassFunc)() = nullptr;                 // Object; Class: the meta class
  UScriptStruct* (*ScriptStructFunc)() = nullptr;   // Struct
  UFunction* (*SignatureFunctionFunc)() = nullptr;  // Delegate
  // Array: how its elements are reached. The element's own record comes right before the
  // array's in a property list (right after it in declaration order).
  const FScriptArrayOps* ArrayOps = nullptr;
  // Bool: element size, owner size and the routine that sets the bool in an owner block.
  uint32 ElementSize = 0;
  size_t SizeOfOuter = 0;
  void (*SetBitFunc)(void* Owner) = nullptr;
};

struct FunctionParameterBlock {
  UObject* (*OuterFunc)();
  UFunction* (*SuperFunc)();
  const char* NameUTF8;
  const char* OwningClassName;
  const char* DelegateName;
  size_t StructureSize;
  const ReflectedPropertyRecord* const* PropertyArray;
  int32 NumProperties;
  uint32 ObjectFlags;
  uint32 FunctionFlags;
  uint16 RPCId;
  uint16 RPCResponseId;
};

struct FunctionListEntry {
  UFunction* (*CreateFuncPtr)();
  const char* FuncNameUTF8;
};

struct NativeFunctionEntry {
  const char* NameUTF8;
  FNativeFuncPtr Pointer;
};

struct CppClassTypeInfoStatic {
  bool bIsAbstract;
};

struct ClassParameterBlock {
  UClass* (*ClassNoRegisterFunc)();
  const char* ClassConfigNameUTF8;
  const CppClassTypeInfoStatic* CppClassInfo;
  UObject* (*const* DependencySingletonFuncArray)();
  const FunctionListEntry* FunctionLinkArray;
  const ReflectedPropertyRecord* const* PropertyArray;
  const void* ImplementedInterfaceArray;
  int32 NumDependencySingletons;
  int32 NumFunctions;
  int32 NumProperties;
  int32 NumImplementedInterfaces;
  uint32 ClassFlags;
};

// Makes the class object (a DynamicClass when bIsDynamic) into ReturnClass unless it holds one;
// calls the super and within getters, then RegisterNativeFunc as its last step.
void CreateClassObject(const char* PackageName, const char* ClassName, UClass*& ReturnClass,
                       void (*RegisterNativeFunc)(), uint32 Size, uint32 Alignment,
                       uint32 ClassFlags, uint64 ClassCastFlags, const char* ConfigName,
                       ClassConstructorType Constructor,
                       ClassVTableHelperCtorCallerType VTableHelperCtorCaller,
                       ClassAddReferencedObjectsType AddReferencedObjects,
                       UClass* (*SuperClassFn)(), UClass* (*WithinClassFn)(), bool bIsDynamic,
                       DynamicClassInitializerType DynamicClassInitializer);

// Completes the class of the block: dependencies, constructed flag and class flags, every
// function, every variable (the record list is in reverse declaration order), config name.
void ConstructClassFromParams(UClass** OutClass, const ClassParameterBlock& Params);

// Builds a function object from its block into the slot.
void ConstructFunctionFromParams(UFunction** OutFunction, const FunctionParameterBlock& Params);

void AddNativeFunctionTable(UClass* Class, const NativeFunctionEntry* Entries, int32 Count);

// Builds a property from its record.
FProperty* ConstructPropertyFromRecord(const ReflectedPropertyRecord& Record);

// Common callbacks of class registration.
UObject* ReturnZero();
void AddReferencedObjectsNone(UObject*);
