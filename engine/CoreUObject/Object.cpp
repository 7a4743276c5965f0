/*
 * Creates, files, finds and frees objects. StaticConstructObject settles the class and name, and
 * StaticAllocateObject runs the class constructor, during which UObject() reads its identity from
 * a thread-local initializer and enters itself in FObjectArray. The array gives each object a slot
 * with a serial number, which weak pointers check, and files named objects in a hash by outer and
 * name. The destructor undoes these entries. Since outer and name form the hash key, they may
 * change only while the object is out of the hash, as LowLevelRename does.
 */
#include "CoreUObject/Object.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "Core/Log.h"
#include "CoreUObject/Class.h"
#include "CoreUObject/GarbageCollection.h"
#include "CoreUObject/Package.h"
#include "CoreUObject/Script.h"

namespace {
// The construction in progress on this thread; UObject() reads it.
thread_local const FObjectInitializer* GPendingInitializer = nullptr;
}  // namespace

void FObjectArray::Add(UObject* Object) {
  int32 Index;
  if (!FreeSlots.empty()) {
    Index = FreeSlots.back();
    FreeSlots.pop_back();
  } else {
    Index = int32(Slots.size());
    Slots.emplace_back();
  }
  Slots[Index].Object = Object;
  // The serial rises on filling and on emptying a slot: a first object gets 1, its removal makes
  // 2, the next object gets 3. A weak pointer that holds 1 therefore never matches the newcomer.
  ++Slots[Index].Serial;
  Object->InternalIndex = Index;
}

void FObjectArray::Remove(UObject* Object) {
  // Names under a freed outer start from 1 again should the address come back.
  UniqueNumbers.erase(Object);
  const int32 Index = Object->InternalIndex;
  if (Index < 0 || Index >= Num() || Slots[Index].Object != Object) return;
  Slots[Index].Object = nullptr;
  ++Slots[Index].Serial;
  FreeSlots.push_back(Index);
  Object->InternalIndex = -1;
}

// Unnamed objects are not filed, so they take up a slot but no look-up by outer and name returns
// them.
void FObjectArray::AddToHash(UObject* Object) {
  if (!Object->GetFName().IsNone()) {
    Hash[FOuterAndName{Object->GetOuter(), Object->GetFName()}].push_back(Object);
  }
}

// The key is built from the current outer and name, so this must run before either one changes.
void FObjectArray::RemoveFromHash(UObject* Object) {
  auto It = Hash.find(FOuterAndName{Object->GetOuter(), Object->GetFName()});
  if (It == Hash.end()) return;
  std::erase(It->second, Object);
  if (It->second.empty()) Hash.erase(It);
}

// The result points at the map's own list. Filing or removing an object of the same outer and name
// while walking it would upset the walk.
const TArray<UObject*>* FObjectArray::ObjectsIn(const UObject* Outer, FName Name) const {
  auto It = Hash.find(FOuterAndName{Outer, Name});
  return It == Hash.end() ? nullptr : &It->second;
}

TArray<UObject*> FObjectArray::ObjectsNamed(FName Name) const {
  TArray<UObject*> Named;
  for (const FSlot& Slot : Slots) {
    if (Slot.Object && Slot.Object->GetFName() == Name) Named.push_back(Slot.Object);
  }
  return Named;
}

int32& FObjectArray::NextUniqueNumber(const UObject* Outer, FName ClassName) {
  int32& Number = UniqueNumbers[Outer][ClassName];
  // A new map entry starts at 0, which in an FName means no suffix. Starting at 1 makes the first
  // generated name end in "_0".
  if (Number < 1) Number = 1;
  return Number;
}

// The result is a copy, so objects created while a caller walks it do not disturb the walk.
// Objects marked for destruction are included until they are freed.
TArray<UObject*> FObjectArray::AllObjects() const {
  TArray<UObject*> Result;
  for (const FSlot& Slot : Slots) {
    if (Slot.Object) Result.push_back(Slot.Object);
  }
  return Result;
}

UObject::UObject() {
  // The address test keeps a UObject built some other way during a construction, such as one on
  // the stack, from taking the identity meant for the pending object.
  if (GPendingInitializer && GPendingInitializer->GetObj() == this) {
    ClassPrivate = GPendingInitializer->GetClass();
    OuterPrivate = GPendingInitializer->GetOuter();
    NamePrivate = GPendingInitializer->GetName();
    ObjectFlags = GPendingInitializer->GetFlags();
  }
  FObjectArray::Get().Add(this);
  FObjectArray::Get().AddToHash(this);
  LinkDefaultSubobject();
  RequestGarbageCollection();
}

UObject::~UObject() {
  UnlinkDefaultSubobject();
  // Subobjects that outlive their outer (the collector frees in any order) leave no link to it.
  for (UObject* Subobject = FirstDefaultSubobject; Subobject;) {
    UObject* Next = Subobject->NextDefaultSubobject;
    Subobject->NextDefaultSubobject = nullptr;
    // With the flag cleared, the subobject's own destructor skips unlinking and so does not reach
    // through OuterPrivate into this freed object.
    Subobject->bLinkedAsDefaultSubobject = false;
    Subobject = Next;
  }
  FObjectArray::Get().RemoveFromHash(this);
  FObjectArray::Get().Remove(this);
}

// Safe to call repeatedly, since an object already linked is left alone. New entries go to the
// front, so the list runs from the newest subobject to the oldest.
void UObject::LinkDefaultSubobject() {
  if (bLinkedAsDefaultSubobject || !HasAnyFlags(RF_DefaultSubObject) || !OuterPrivate) return;
  NextDefaultSubobject = OuterPrivate->FirstDefaultSubobject;
  OuterPrivate->FirstDefaultSubobject = this;
  bLinkedAsDefaultSubobject = true;
}

void UObject::UnlinkDefaultSubobject() {
  if (!bLinkedAsDefaultSubobject) return;
  // Link holds the address of the pointer that leads to the current entry, so the head and later
  // entries are taken out by the same assignment. The cost grows with the number of siblings.
  for (UObject** Link = &OuterPrivate->FirstDefaultSubobject; *Link;
       Link = &(*Link)->NextDefaultSubobject) {
    if (*Link == this) {
      *Link = NextDefaultSubobject;
      break;
    }
  }
  NextDefaultSubobject = nullptr;
  bLinkedAsDefaultSubobject = false;
}

void UObject::SetFlags(uint32 Flags) {
  ObjectFlags |= Flags;
  // An object that gains RF_DefaultSubObject only after construction joins its outer's list here.
  LinkDefaultSubobject();
}

void UObject::ClearFlags(uint32 Flags) {
  ObjectFlags &= ~Flags;
  if (!HasAnyFlags(RF_DefaultSubObject)) UnlinkDefaultSubobject();
}

void UObject::LowLevelRename(FName NewName, UObject* NewOuter) {
  // Both removals need the old outer and name, and both entries need the new ones, so the two
  // assignments must stay between them.
  FObjectArray::Get().RemoveFromHash(this);
  UnlinkDefaultSubobject();
  NamePrivate = NewName;
  OuterPrivate = NewOuter;
  LinkDefaultSubobject();
  FObjectArray::Get().AddToHash(this);
}

// The object keeps its slot and hash entry until it is freed, but StaticFindObjectFast passes over
// it, so its name can be given to a new object at once.
void UObject::MarkPendingKill() {
  bPendingKill = true;
  RequestGarbageCollection();
}

void UObject::RemoveFromRoot() {
  bRooted = false;
  RequestGarbageCollection();
}

bool UObject::IsA(const UClass* SomeBase) const {
  for (const UClass* Class = ClassPrivate; Class; Class = Class->GetSuperClass()) {
    if (Class == SomeBase) return true;
  }
  return false;
}

// The walk starts at the outer, so an object is not in itself, and a null SomeOuter gives false.
bool UObject::IsIn(const UObject* SomeOuter) const {
  for (const UObject* Outer = OuterPrivate; Outer; Outer = Outer->GetOuter()) {
    if (Outer == SomeOuter) return true;
  }
  return false;
}

UPackage* UObject::GetOutermost() const {
  const UObject* Top = this;
  while (Top->GetOuter()) Top = Top->GetOuter();
  return const_cast<UPackage*>(static_cast<const UPackage*>(Top));
}

std::string UObject::GetPathName() const {
  if (!OuterPrivate) return GetName();
  const std::string OuterPath = OuterPrivate->GetPathName();
  // Objects directly in a package are separated by ".", deeper subobjects by ":".
  const bool bOuterIsPackage = OuterPrivate->GetOuter() == nullptr;
  const bool bOuterIsSubobject =
      !bOuterIsPackage && OuterPrivate->GetOuter()->GetOuter() == nullptr;
  // Only the step below an object that sits directly in a package uses ":". A chain P, A, B, C
  // gives "P.A:B.C".
  return OuterPath + (bOuterIsPackage ? "." : (bOuterIsSubobject ? ":" : ".")) + GetName();
}

UFunction* UObject::FindFunction(FName Name) const {
  return ClassPrivate ? ClassPrivate->FindFunctionByName(Name) : nullptr;
}

// A null function is ignored without a log entry; CallFunctionByName is the variant that reports a
// missing one.
void UObject::ProcessEvent(UFunction* Function, void* Parms) {
  if (!Function) return;
  const FGarbageCollectionGuard NoCollectionInsideAHandler;
  FFrame Frame(this, Function, static_cast<uint8*>(Parms));
  Function->Invoke(this, Frame, nullptr);
}

bool UObject::CallFunctionByName(FName FunctionName, void* Parms) {
  UFunction* Function = FindFunction(FunctionName);
  if (!Function) {
    UE_LOG("LogScript", ELogVerbosity::Error, "Function {} not found on {}",
           FunctionName.ToString(), GetPathName());
    return false;
  }
  ProcessEvent(Function, Parms);
  return true;
}

FWeakObjectPtr& FWeakObjectPtr::operator=(const UObject* Object) {
  // An object without a slot has index -1 and is stored as a null reference.
  if (Object && Object->GetUniqueID() >= 0) {
    ObjectIndex = Object->GetUniqueID();
    SerialNumber = FObjectArray::Get().SerialAt(ObjectIndex);
  } else {
    ObjectIndex = -1;
    SerialNumber = 0;
  }
  return *this;
}

// An object marked for destruction is still returned until it is freed; TWeakObjectPtr::IsValid
// tests for that as well.
UObject* FWeakObjectPtr::Get() const {
  FObjectArray& Array = FObjectArray::Get();
  if (ObjectIndex < 0 || ObjectIndex >= Array.Num()) return nullptr;
  if (Array.SerialAt(ObjectIndex) != SerialNumber) return nullptr;
  return Array.At(ObjectIndex);
}

UObject* StaticAllocateObject(size_t Size, size_t Alignment,
                              void (*Constructor)(const FObjectInitializer&), UClass* Class,
                              UObject* Outer, FName Name, uint32 Flags) {
  Alignment = std::max<size_t>(Alignment, alignof(UObject));
  Size = std::max(Size, sizeof(UObject));
  void* Memory = ::operator new(Size, std::align_val_t(Alignment));
  std::memset(Memory, 0, Size);
  UObject* Object = static_cast<UObject*>(Memory);
  const FObjectInitializer Initializer(Object, Class, Outer, Name, Flags);
  // A constructor may create further objects, which nests this function. Putting the previous
  // initializer back lets the outer construction carry on with its own.
  const FObjectInitializer* Previous = GPendingInitializer;
  GPendingInitializer = &Initializer;
  Constructor(Initializer);
  GPendingInitializer = Previous;
  // Must follow the constructor, whose member initializer sets this field to 0. Until then
  // IsCollectable is false for the object.
  Object->AllocationAlignment = uint16(Alignment);
  return Object;
}

void StaticFreeObject(UObject* Object) {
  // Read before the destructor ends the object's life, because the aligned delete must be given
  // the alignment used for the allocation.
  const size_t Alignment = Object->AllocationAlignment;
  Object->~UObject();
  ::operator delete(static_cast<void*>(Object), std::align_val_t(Alignment));
}

namespace {
// The class name with the first instance number not taken under the outer. The search goes on
// from the last number given, so making n unnamed objects costs n tries, not n squared.
FName MakeUniqueObjectName(UObject* Outer, UClass* Class) {
  const std::string Base = Class->GetName();
  int32& Next = FObjectArray::Get().NextUniqueNumber(Outer, Class->GetFName());
  for (;; ++Next) {
    FName Candidate(Base, Next);
    // The null class makes an object of any class block the name, not just one of the same class.
    if (!StaticFindObjectFast(nullptr, Outer, Candidate)) {
      // Next refers to the stored counter, so stepping past the number given spares the following
      // call a failed try.
      ++Next;
      return Candidate;
    }
  }
}
}  // namespace

UObject* StaticConstructObject(UClass* Class, UObject* Outer, FName Name, uint32 Flags) {
  if (!Class) {
    UE_LOG("LogUObjectGlobals", ELogVerbosity::Error, "NewObject with null class");
    return nullptr;
  }
  Class->PrepareForInstances();
  if (!Class->ClassConstructor) {
    UE_LOG("LogUObjectGlobals", ELogVerbosity::Error, "Class {} has no constructor",
           Class->GetPathName());
    return nullptr;
  }
  if (Name.IsNone()) {
    Name = MakeUniqueObjectName(Outer, Class);
  } else if (StaticFindObjectFast(nullptr, Outer, Name)) {
    UE_LOG("LogUObjectGlobals", ELogVerbosity::Error, "An object named {} already exists in {}",
           Name.ToString(), Outer ? Outer->GetPathName() : std::string("None"));
    return nullptr;
  }
  UObject* Object = StaticAllocateObject(Class->GetPropertiesSize(), Class->GetMinAlignment(),
                                         Class->ClassConstructor, Class, Outer, Name, Flags);
  // Called only once the whole constructor has run, so the virtual call reaches the override of
  // the most derived class.
  Object->PostInitProperties();
  return Object;
}

UObject* StaticConstructObjectOfKind(UClass* Class, UClass* RequiredBase, UObject* Outer,
                                     FName Name, uint32 Flags) {
  // This check is what lets NewObject cast the result to its type without a test. A null Class
  // passes through and is reported by StaticConstructObject.
  if (Class && RequiredBase && !Class->IsChildOf(RequiredBase)) {
    UE_LOG("LogUObjectGlobals", ELogVerbosity::Error,
           "NewObject: class {} is not a subclass of {}; no object is made", Class->GetPathName(),
           RequiredBase->GetPathName());
    return nullptr;
  }
  return StaticConstructObject(Class, Outer, Name, Flags);
}

UObject* StaticFindObjectFast(UClass* Class, UObject* Outer, FName Name, bool bExactClass,
                              bool bAnyPackage, uint32 ExclusiveFlags, uint32) {
  auto Matches = [&](const UObject* Object) {
    if (Object->IsPendingKill() || Object->HasAnyFlags(ExclusiveFlags)) return false;
    // A null Class accepts every object. Otherwise bExactClass asks for that very class, and
    // without it subclasses match too.
    return !Class || (bExactClass ? Object->GetClass() == Class : Object->IsA(Class));
  };
  // Any outer: a walk over every object, for the rare look-up that knows no outer.
  if (bAnyPackage && !Outer) {
    for (UObject* Object : FObjectArray::Get().ObjectsNamed(Name)) {
      if (Matches(Object)) return Object;
    }
    return nullptr;
  }
  // A null Outer here means objects that have no outer, not any outer.
  const TArray<UObject*>* Candidates = FObjectArray::Get().ObjectsIn(Outer, Name);
  if (!Candidates) return nullptr;
  for (UObject* Object : *Candidates) {
    if (Matches(Object)) return Object;
  }
  return nullptr;
}

// With a null Outer the plain form returns the objects that have no outer, while the nested form
// returns nothing, as IsIn is false for null.
TArray<UObject*> GetObjectsWithOuter(const UObject* Outer, bool bIncludeNested) {
  TArray<UObject*> Result;
  for (UObject* Object : FObjectArray::Get().AllObjects()) {
    if (bIncludeNested ? Object->IsIn(Outer) : Object->GetOuter() == Outer) {
      Result.push_back(Object);
    }
  }
  return Result;
}
