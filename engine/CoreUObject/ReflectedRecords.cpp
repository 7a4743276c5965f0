/*
 * Turns static records into live classes, functions and properties. This takes two stages:
 * CreateClassObject makes the bare class with its super, size and constructor, and
 * ConstructClassFromParams later fills it with functions and properties. Native function pointers
 * must reach the class through AddNativeFunctionTable before ConstructFunctionFromParams runs,
 * because that looks them up by name. Class and function building share ConstructProperties, which
 * reads a record list backwards and hands the finished properties to their owner.
 */
#include "CoreUObject/ReflectedRecords.h"

#include <cstring>
#include <memory>
#include <vector>

#include "Core/Log.h"
#include "CoreUObject/Package.h"
#include "CoreUObject/Property.h"

UObject* ReturnZero() {
  return nullptr;
}
void AddReferencedObjectsNone(UObject*) {}

void CreateClassObject(const char* PackageName, const char* ClassName, UClass*& ReturnClass,
                       void (*RegisterNativeFunc)(), uint32 Size, uint32 Alignment,
                       uint32 ClassFlags, uint64 ClassCastFlags, const char* ConfigName,
                       ClassConstructorType Constructor, ClassVTableHelperCtorCallerType,
                       ClassAddReferencedObjectsType AddReferencedObjects,
                       UClass* (*SuperClassFn)(), UClass* (*WithinClassFn)(), bool bIsDynamic,
                       DynamicClassInitializerType DynamicClassInitializer) {
  // A filled slot means the class exists, which makes repeated calls harmless.
  if (ReturnClass) return;
  UPackage* Package = FindOrCreateTypePackage(PackageName);
  UClass* Super = SuperClassFn ? SuperClassFn() : nullptr;
  UClass* Within = WithinClassFn ? WithinClassFn() : nullptr;
  // The metaclass decides the type of the object made, so the Cast to UDynamicClass further down
  // succeeds for dynamic classes.
  UClass* MetaClass = bIsDynamic ? UDynamicClass::StaticClass() : UClass::StaticClass();
  UClass* Class = static_cast<UClass*>(
      StaticConstructObject(MetaClass, Package, FName(ClassName),
                            RF_Public | RF_Standalone | RF_Transient | RF_MarkAsNative));
  if (!Class) return;
  Class->SetSuperStruct(Super);
  Class->SetPropertiesSize(int32(Size));
  Class->SetMinAlignment(int32(Alignment));
  Class->ClassFlags = ClassFlags;
  Class->ClassCastFlags = ClassCastFlags;
  Class->ClassConfigName = FName(ConfigName);
  Class->ClassConstructor = Constructor;
  Class->ClassAddReferencedObjects = AddReferencedObjects;
  Class->ClassWithin = Within;
  if (auto* Dynamic = Cast<UDynamicClass>(Class)) {
    Dynamic->DynamicClassInitializer = DynamicClassInitializer;
  }
  // The slot is filled before RegisterNativeFunc runs, so code called from there can already find
  // the class through it.
  ReturnClass = Class;
  if (RegisterNativeFunc) RegisterNativeFunc();
}

void AddNativeFunctionTable(UClass* Class, const NativeFunctionEntry* Entries, int32 Count) {
  if (!Class) return;
  for (int32 Index = 0; Index < Count; ++Index) {
    Class->AddNativeFunction(FName(Entries[Index].NameUTF8), Entries[Index].Pointer);
  }
}

namespace {
// The position of a bool: the first byte that its set routine changes in a zeroed owner block.
// The block is kept between calls and zeroed again from that byte on, since all before it is.
bool FindBoolByte(const ReflectedPropertyRecord& Record, int32& OutOffset, uint8& OutMask) {
  if (!Record.SetBitFunc || Record.SizeOfOuter == 0) return false;
  static thread_local std::vector<uint8> ZeroedScratch;
  // The block grows to the largest owner seen on this thread and does not shrink; added bytes
  // start at zero.
  if (ZeroedScratch.size() < Record.SizeOfOuter) ZeroedScratch.resize(Record.SizeOfOuter);
  uint8* const Scratch = ZeroedScratch.data();
  // Runs the setter on raw zeroed memory, not on a constructed owner, so it may do no more than
  // write the bool.
  Record.SetBitFunc(Scratch);
  // Owners are large and most bytes stay zero: skip whole words first.
  size_t Index = 0;
  // Example: a setter that sets bit 2 of byte 0x135 stops this loop at word 0x130; the byte loop
  // then walks to 0x135, and the mask is 0x04.
  for (; Index + sizeof(uint64) <= Record.SizeOfOuter; Index += sizeof(uint64)) {
    uint64 Word;
    // Copied out with memcpy to read the word without breaking aliasing or alignment rules.
    std::memcpy(&Word, Scratch + Index, sizeof(Word));
    if (Word != 0) break;
  }
  while (Index < Record.SizeOfOuter && Scratch[Index] == 0) ++Index;
  // Nothing was changed, so the block is still zero and needs no clearing.
  if (Index == Record.SizeOfOuter) return false;
  OutOffset = int32(Index);
  OutMask = Scratch[Index];
  std::memset(Scratch + Index, 0, Record.SizeOfOuter - Index);
  return true;
}
}  // namespace

FProperty* ConstructPropertyFromRecord(const ReflectedPropertyRecord& Record) {
  const FName Name(Record.NameUTF8);
  FProperty* Property = nullptr;
  // The mask strips the 0x20 bit, so a whole-byte bool (12 + 0x20 = 0x2C) still reaches the
  // PTC_Bool case.
  switch (Record.TypeCode & PTC_KindMask) {
    case PTC_Byte:
      Property = new FByteProperty(Name, Record.PropertyFlags, Record.Offset);
      break;
    case PTC_Name:
      Property = new FNameProperty(Name, Record.PropertyFlags, Record.Offset);
      break;
    case PTC_Class:
      Property = new FClassProperty(Name, Record.PropertyFlags, Record.Offset,
                                    Record.ClassFunc ? Record.ClassFunc() : nullptr);
      break;
    case PTC_Int:
      Property = new FIntProperty(Name, Record.PropertyFlags, Record.Offset);
      break;
    case PTC_Float:
      Property = new FFloatProperty(Name, Record.PropertyFlags, Record.Offset);
      break;
    case PTC_Bool: {
      int32 Offset = 0;
      uint8 Mask = 0;
      // A bool's position is measured here; Record.Offset is not used for this kind.
      if (!FindBoolByte(Record, Offset, Mask)) {
        UE_LOG("LogClass", ELogVerbosity::Error, "Bool {} sets no byte of its owner",
               Record.NameUTF8);
        return nullptr;
      }
      const bool bNative = (Record.TypeCode & PTC_NativeBool) != 0;
      // A whole-byte bool set to true leaves 1 in its byte, so the measured mask would be 0x01;
      // 0xFF replaces it to mark the kind.
      Property = new FBoolProperty(Name, Record.PropertyFlags, Offset, bNative ? 0xFF : Mask);
      break;
    }
    case PTC_Object:
      Property = new FObjectProperty(Name, Record.PropertyFlags, Record.Offset,
                                     Record.ClassFunc ? Record.ClassFunc() : nullptr);
      break;
    case PTC_Struct:
      Property = new FStructProperty(Name, Record.PropertyFlags, Record.Offset,
                                     Record.ScriptStructFunc ? Record.ScriptStructFunc() : nullptr);
      break;
    case PTC_Array:
      // FArrayProperty keeps a reference to the table, so a null one must be refused before the
      // dereference.
      if (!Record.ArrayOps) {
        UE_LOG("LogClass", ELogVerbosity::Error, "Array {} has no element access", Record.NameUTF8);
        return nullptr;
      }
      Property = new FArrayProperty(Name, Record.PropertyFlags, Record.Offset, *Record.ArrayOps);
      break;
    case PTC_Delegate:
      Property = new FDelegateProperty(
          Name, Record.PropertyFlags, Record.Offset,
          Record.SignatureFunctionFunc ? Record.SignatureFunctionFunc() : nullptr);
      break;
    default:
      UE_LOG("LogClass", ELogVerbosity::Error, "Property {} has unknown type code {}",
             Record.NameUTF8, Record.TypeCode);
      return nullptr;
  }
  Property->ObjectFlags = Record.ObjectFlags;
  Property->ArrayDim = Record.ArrayDim;
  return Property;
}

namespace {
// Record lists run last declared first; the owner gets them back in declaration order. An
// array's record is followed, going backwards, by its element's, which the array takes.
void ConstructProperties(UStruct* Owner, const ReflectedPropertyRecord* const* Records,
                         int32 Count) {
  // For an int A declared before an array B, the list is {B's element, B, A}: index 2 adds A,
  // index 1 builds B, and B takes index 0 as its Inner.
  for (int32 Index = Count - 1; Index >= 0; --Index) {
    // Null for a record that could not be built; it is then skipped and the rest of the list still
    // goes on.
    std::unique_ptr<FProperty> Property(ConstructPropertyFromRecord(*Records[Index]));
    if (auto* Array = dynamic_cast<FArrayProperty*>(Property.get())) {
      // The element's record carries the array's name.
      if (Index > 0 && FName(Records[Index - 1]->NameUTF8) == Array->GetFName()) {
        // Moving Index here consumes the element's record, so the loop does not add it as a
        // variable of its own.
        Array->Inner.reset(ConstructPropertyFromRecord(*Records[--Index]));
      }
      if (!Array->Inner) {
        UE_LOG("LogClass", ELogVerbosity::Error, "Array {} has no element record",
               Array->GetName());
        // Leaving the iteration frees the incomplete array, and the owner does not receive it.
        continue;
      }
      // The element is not passed to AddProperty, so its owner is set by hand.
      Array->Inner->Owner = Owner;
    }
    if (Property) Owner->AddProperty(Property.release());
  }
}
}  // namespace

void ConstructClassFromParams(UClass** OutClass, const ClassParameterBlock& Params) {
  // Runs before the constructed check, so dependencies are requested on repeated calls as well.
  for (int32 Index = 0; Index < Params.NumDependencySingletons; ++Index) {
    Params.DependencySingletonFuncArray[Index]();
  }
  UClass* Class = Params.ClassNoRegisterFunc();
  *OutClass = Class;
  if (!Class || Class->HasAnyClassFlags(CLASS_Constructed)) return;
  // Set before functions and properties are built, so a nested request for this class returns at
  // the check above. The OR keeps the flags given at creation.
  Class->ClassFlags |= CLASS_Constructed | Params.ClassFlags;
  for (int32 Index = 0; Index < Params.NumFunctions; ++Index) {
    Params.FunctionLinkArray[Index].CreateFuncPtr();
  }
  ConstructProperties(Class, Params.PropertyArray, Params.NumProperties);
  Class->ClassConfigName = FName(Params.ClassConfigNameUTF8);
}

void ConstructFunctionFromParams(UFunction** OutFunction, const FunctionParameterBlock& Params) {
  UObject* Outer = Params.OuterFunc ? Params.OuterFunc() : nullptr;
  const FName Name(Params.NameUTF8);
  UClass* FunctionClass = (Params.FunctionFlags & FUNC_Delegate) ? UDelegateFunction::StaticClass()
                                                                 : UFunction::StaticClass();
  auto* Function = NewObject<UFunction>(Outer, FunctionClass, Name, Params.ObjectFlags);
  *OutFunction = Function;
  if (!Function) return;
  Function->FunctionFlags = Params.FunctionFlags;
  // The casts keep 16 bits of the size and 8 of the count, so a block must stay below 65536 bytes
  // and its list below 256 records.
  Function->ParmsSize = uint16(Params.StructureSize);
  Function->NumParms = uint8(Params.NumProperties);
  Function->RPCId = Params.RPCId;
  Function->RPCResponseId = Params.RPCResponseId;
  ConstructProperties(Function, Params.PropertyArray, Params.NumProperties);
  FProperty* Previous = nullptr;
  // Links the parameters in declaration order, the order in which a native frame walks them; the
  // last one keeps a null NextParameter.
  for (FProperty* Parameter : Function->GetOwnProperties()) {
    if (Previous) Previous->NextParameter = Parameter;
    Previous = Parameter;
  }
  // A function whose outer is not a class gets no map entry and no native pointer.
  if (auto* Class = Cast<UClass>(Outer)) {
    Class->AddFunctionToFunctionMap(Function);
    if (Function->HasAnyFunctionFlags(FUNC_Native))
      Function->Func = Class->FindNativeFunction(Name);
  }
}
