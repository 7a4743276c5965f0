/*
 * Defines bit values for objects, classes, functions and properties, to be combined with | and
 * tested with &. The builders copy such flag words from static records into the built objects, so
 * a number here must agree with what the records hold.
 */
#pragma once
// Object, class, function and property flag values, as the system's records store them.

#include "CoreUObject/Name.h"

enum EObjectFlags : uint32 {
  RF_NoFlags = 0,
  RF_Public = 0x1,
  RF_Standalone = 0x2,
  RF_MarkAsNative = 0x4,
  RF_Transactional = 0x8,
  RF_ClassDefaultObject = 0x10,
  RF_ArchetypeObject = 0x20,
  RF_Transient = 0x40,
  RF_DefaultSubObject = 0x40000,
  RF_WasLoaded = 0x80000,
  RF_LoadCompleted = 0x200000,
};

enum EClassFlags : uint32 {
  CLASS_None = 0,
  CLASS_Abstract = 0x1,
  CLASS_Config = 0x4,
  CLASS_Transient = 0x8,
  CLASS_MatchedSerializers = 0x20,
  CLASS_Native = 0x80,
  CLASS_NotPlaceable = 0x200,
  CLASS_EditInlineNew = 0x1000,
  CLASS_DefaultToInstanced = 0x200000,
  CLASS_HasInstancedReference = 0x800000,
  // Set by ConstructClassFromParams when it starts to fill a class; a later call sees it and
  // returns early.
  CLASS_Constructed = 0x20000000,
  CLASS_Intrinsic = 0x10000000,
};

enum EFunctionFlags : uint32 {
  FUNC_None = 0,
  FUNC_Final = 0x1,
  FUNC_BlueprintCosmetic = 0x8,
  FUNC_Native = 0x400,
  FUNC_Event = 0x800,
  FUNC_Public = 0x20000,
  FUNC_Delegate = 0x100000,
  FUNC_BlueprintCallable = 0x4000000,
};

// Needs 64 bits: CPF_NonTransactional, for one, is bit 34 and would be lost in a uint32.
enum EPropertyFlags : uint64 {
  CPF_None = 0,
  CPF_Edit = 0x1,
  CPF_BlueprintVisible = 0x4,
  CPF_ExportObject = 0x8,
  CPF_BlueprintReadOnly = 0x10,
  CPF_Parm = 0x80,
  CPF_Transient = 0x2000,
  CPF_DisableEditOnInstance = 0x10000,
  CPF_InstancedReference = 0x80000,
  CPF_DuplicateTransient = 0x200000,
  CPF_AdvancedDisplay = 0x40000000000ull,
  CPF_NonTransactional = 0x400000000ull,
  CPF_NativeAccessSpecifierPublic = 0x0010000000000000ull,
};
