/*
 * Describes where a value sits inside a container block and reads, writes and copies it through
 * untyped pointers. The base class keeps the byte offset, element size and element count; the
 * typed getters and setters go through ContainerPtrToValuePtr to turn a container pointer into a
 * value pointer. CopyValue instead takes two value pointers, so a caller adds the offset first, as
 * ReadPropertyArgument does. Kinds whose values need real assignment override it. Arrays reach
 * their elements through a function table made per element type, plus an inner property that gives
 * the element size.
 */
#pragma once
// Reflected variables and parameters: where a value lives in its container and how it is copied.

#include <cstring>
#include <memory>
#include <string>

#include "CoreUObject/Class.h"
#include "CoreUObject/ScriptDelegates.h"

class FProperty {
 public:
  FProperty(FName InName, uint64 InFlags, int32 InOffset, int32 InElementSize)
      : Name(InName), PropertyFlags(InFlags), Offset(InOffset), ElementSize(InElementSize) {}
  // Virtual because properties are deleted through base pointers, as the Inner of an array is.
  virtual ~FProperty() = default;

  FName GetFName() const { return Name; }
  std::string GetName() const { return Name.ToString(); }
  int32 GetOffset() const { return Offset; }
  int32 GetElementSize() const { return ElementSize; }
  // Covers fixed-size member arrays too: an int property with ArrayDim 3 spans 4 * 3 = 12 bytes.
  int32 GetSize() const { return ElementSize * ArrayDim; }
  bool HasAnyPropertyFlags(uint64 Flags) const { return (PropertyFlags & Flags) != 0; }

  // Plain address arithmetic with no check: Container must be non-null and laid out as Offset
  // expects.
  void* ContainerPtrToValuePtr(void* Container) const {
    return static_cast<uint8*>(Container) + Offset;
  }
  const void* ContainerPtrToValuePtr(const void* Container) const {
    return static_cast<const uint8*>(Container) + Offset;
  }
  // Copies the bytes of all ArrayDim elements at once; the two ranges must not overlap, as memcpy
  // requires.
  virtual void CopyValue(void* Dest, const void* Source) const {
    std::memcpy(Dest, Source, size_t(GetSize()));
  }
  // Short type name for listings ("int", "float", "bool", "object", ...).
  virtual const char* TypeName() const = 0;

  FName Name;
  uint64 PropertyFlags = 0;
  uint32 ObjectFlags = 0;
  // Starts at one element; ConstructPropertyFromRecord overwrites it with the record's count.
  int32 ArrayDim = 1;
  int32 Offset = 0;
  int32 ElementSize = 0;
  UStruct* Owner = nullptr;
  // Next parameter of a function's parameter chain.
  FProperty* NextParameter = nullptr;
};

class FIntProperty : public FProperty {
 public:
  FIntProperty(FName InName, uint64 InFlags, int32 InOffset)
      : FProperty(InName, InFlags, InOffset, sizeof(int32)) {}
  const char* TypeName() const override { return "int"; }
};

// One byte: a small number or the value of a byte-sized enumeration.
class FByteProperty : public FProperty {
 public:
  FByteProperty(FName InName, uint64 InFlags, int32 InOffset)
      : FProperty(InName, InFlags, InOffset, sizeof(uint8)) {}
  const char* TypeName() const override { return "byte"; }
};

class FNameProperty : public FProperty {
 public:
  FNameProperty(FName InName, uint64 InFlags, int32 InOffset)
      : FProperty(InName, InFlags, InOffset, sizeof(FName)) {}
  void CopyValue(void* Dest, const void* Source) const override {
    *static_cast<FName*>(Dest) = *static_cast<const FName*>(Source);
  }
  FName GetPropertyValue(const void* Container) const {
    return *static_cast<const FName*>(ContainerPtrToValuePtr(Container));
  }
  void SetPropertyValue(void* Container, FName Value) const {
    *static_cast<FName*>(ContainerPtrToValuePtr(Container)) = Value;
  }
  const char* TypeName() const override { return "name"; }
};

class FFloatProperty : public FProperty {
 public:
  FFloatProperty(FName InName, uint64 InFlags, int32 InOffset)
      : FProperty(InName, InFlags, InOffset, sizeof(float)) {}
  const char* TypeName() const override { return "float"; }
};

// A bool stored as a whole byte or as one bit of a byte.
class FBoolProperty : public FProperty {
 public:
  FBoolProperty(FName InName, uint64 InFlags, int32 InByteOffset, uint8 InFieldMask)
      : FProperty(InName, InFlags, InByteOffset, 1), FieldMask(InFieldMask) {}
  bool GetPropertyValue(const void* Container) const {
    // Neighbouring bits are masked out; with mask 0xFF, a byte with any bit set reads as true.
    return (*static_cast<const uint8*>(ContainerPtrToValuePtr(Container)) & FieldMask) != 0;
  }
  // Leaves the other bits of a packed byte alone: with mask 0x04, byte 0x03 becomes 0x07 on true
  // and returns to 0x03 on false.
  void SetPropertyValue(void* Container, bool bValue) const {
    uint8* Byte = static_cast<uint8*>(ContainerPtrToValuePtr(Container));
    // A whole-byte bool must hold 0 or 1: any other byte is not a valid C++ bool.
    if (IsNativeBool()) {
      *Byte = bValue ? 1 : 0;
      return;
    }
    *Byte = bValue ? uint8(*Byte | FieldMask) : uint8(*Byte & ~FieldMask);
  }
  // A full mask is the sign of a whole-byte bool; ConstructPropertyFromRecord passes 0xFF when the
  // record has PTC_NativeBool.
  bool IsNativeBool() const { return FieldMask == 0xFF; }
  const char* TypeName() const override { return "bool"; }
  uint8 FieldMask;
};

class FObjectProperty : public FProperty {
 public:
  FObjectProperty(FName InName, uint64 InFlags, int32 InOffset, UClass* InClass)
      : FProperty(InName, InFlags, InOffset, sizeof(UObject*)), PropertyClass(InClass) {}
  UObject* GetObjectPropertyValue(const void* Container) const {
    return *static_cast<UObject* const*>(ContainerPtrToValuePtr(Container));
  }
  void SetObjectPropertyValue(void* Container, UObject* Value) const {
    *static_cast<UObject**>(ContainerPtrToValuePtr(Container)) = Value;
  }
  const char* TypeName() const override { return "object"; }
  UClass* PropertyClass;
};

// A reference to a class: the value is a class object that is MetaClass or derives from it.
class FClassProperty : public FObjectProperty {
 public:
  // The stored value is itself a class object, so the base gets UClass as its property class and
  // the narrower limit is kept in MetaClass.
  FClassProperty(FName InName, uint64 InFlags, int32 InOffset, UClass* InMetaClass)
      : FObjectProperty(InName, InFlags, InOffset, UClass::StaticClass()), MetaClass(InMetaClass) {}
  const char* TypeName() const override { return "class"; }
  UClass* MetaClass;
};

class FStructProperty : public FProperty {
 public:
  // The size is read once from the struct type, so that type must have its final size by now. A
  // null struct gives size 0, and CopyValue then copies nothing.
  FStructProperty(FName InName, uint64 InFlags, int32 InOffset, UScriptStruct* InStruct)
      : FProperty(InName, InFlags, InOffset, InStruct ? InStruct->GetPropertiesSize() : 0),
        Struct(InStruct) {}
  void CopyValue(void* Dest, const void* Source) const override {
    // A struct type with its own copy routine is copied by it, as its members may need more than a
    // byte copy.
    if (Struct && Struct->Ops.Copy) {
      Struct->Ops.Copy(Dest, Source);
    } else {
      FProperty::CopyValue(Dest, Source);
    }
  }
  const char* TypeName() const override { return "struct"; }
  UScriptStruct* Struct;
};

class FDelegateProperty : public FProperty {
 public:
  FDelegateProperty(FName InName, uint64 InFlags, int32 InOffset, UFunction* InSignature)
      : FProperty(InName, InFlags, InOffset, sizeof(FScriptDelegate)),
        SignatureFunction(InSignature) {}
  // Uses assignment so that the weak object pointer and the name inside the delegate are copied by
  // their own rules.
  void CopyValue(void* Dest, const void* Source) const override {
    *static_cast<FScriptDelegate*>(Dest) = *static_cast<const FScriptDelegate*>(Source);
  }
  const char* TypeName() const override { return "delegate"; }
  UFunction* SignatureFunction;
};

class FMulticastDelegateProperty : public FProperty {
 public:
  FMulticastDelegateProperty(FName InName, uint64 InFlags, int32 InOffset)
      : FProperty(InName, InFlags, InOffset, sizeof(FMulticastScriptDelegate)) {}
  // Points into Container rather than at a copy, so entries added through it change the
  // container's own list.
  FMulticastScriptDelegate* GetDelegate(void* Container) const {
    return static_cast<FMulticastScriptDelegate*>(ContainerPtrToValuePtr(Container));
  }
  // The invocation list owns its storage; a byte copy would leave two lists sharing one
  // allocation.
  void CopyValue(void* Dest, const void* Source) const override {
    *static_cast<FMulticastScriptDelegate*>(Dest) =
        *static_cast<const FMulticastScriptDelegate*>(Source);
  }
  const char* TypeName() const override { return "multicast delegate"; }
};

// How the engine reaches the elements of one array type without knowing its element type.
struct FScriptArrayOps {
  int32 (*Num)(const void* Array);
  void* (*GetData)(void* Array);
  void (*Copy)(void* Dest, const void* Source);
};

// One constant table per element type. The captureless lambdas become plain function pointers and
// cast the untyped pointer back, so a table must be paired with an array of exactly TElement.
template <typename TElement>
inline constexpr FScriptArrayOps ScriptArrayOpsOf = {
    [](const void* Array) { return int32(static_cast<const TArray<TElement>*>(Array)->size()); },
    [](void* Array) -> void* { return static_cast<TArray<TElement>*>(Array)->data(); },
    [](void* Dest, const void* Source) {
      *static_cast<TArray<TElement>*>(Dest) = *static_cast<const TArray<TElement>*>(Source);
    }};

// A dynamic array member; Inner describes one element, at position 0 of the element.
class FArrayProperty : public FProperty {
 public:
  // The element type is unknown here, so the size of a TArray<void*> header is used whatever the
  // array holds; the elements themselves are not counted.
  FArrayProperty(FName InName, uint64 InFlags, int32 InOffset, const FScriptArrayOps& InOps)
      : FProperty(InName, InFlags, InOffset, sizeof(TArray<void*>)), Ops(InOps) {}

  int32 Num(const void* Container) const { return Ops.Num(ContainerPtrToValuePtr(Container)); }
  // Element Index of the array in Container; the caller keeps Index below Num.
  void* GetElementPtr(void* Container, int32 Index) const {
    // Steps by the inner element size: Index 3 with 4-byte elements lands 12 bytes past the start
    // of the data. Without an Inner the step is 0.
    return static_cast<uint8*>(Ops.GetData(ContainerPtrToValuePtr(Container))) +
           size_t(Index) * size_t(Inner ? Inner->GetElementSize() : 0);
  }
  void CopyValue(void* Dest, const void* Source) const override { Ops.Copy(Dest, Source); }
  const char* TypeName() const override { return "array"; }

  // Owned by the array; null until ConstructProperties fills it from the element's record.
  std::unique_ptr<FProperty> Inner;
  // Held by reference, so the table must outlive the property, as the static ScriptArrayOpsOf
  // tables do.
  const FScriptArrayOps& Ops;
};

template <typename TProperty>
const TProperty* FindFProperty(const UStruct* Owner, FName Name) {
  // Null when Owner is null, the name is not found or the property is of another kind. Derived
  // kinds match too: asking for FObjectProperty also finds an FClassProperty.
  return dynamic_cast<const TProperty*>(Owner ? Owner->FindPropertyByName(Name) : nullptr);
}
