#pragma once
// UObject: the base of every engine and game object, with class, outer, name, flags and the
// validity test; plus object creation, lookup and weak references.

#include <string>
#include <unordered_map>
#include <vector>

#include "CoreUObject/ObjectFlags.h"

class UClass;
class UObject;
class UPackage;
class UFunction;
class FReferenceCollector;
struct FFrame;

template <typename T>
using TArray = std::vector<T>;

// What the object under construction is: handed to every class constructor.
class FObjectInitializer {
 public:
  FObjectInitializer(UObject* InObj, UClass* InClass, UObject* InOuter, FName InName,
                     uint32 InFlags)
      : Obj(InObj), Class(InClass), Outer(InOuter), Name(InName), Flags(InFlags) {}
  UObject* GetObj() const { return Obj; }
  UClass* GetClass() const { return Class; }
  UObject* GetOuter() const { return Outer; }
  FName GetName() const { return Name; }
  uint32 GetFlags() const { return Flags; }

 private:
  UObject* Obj;
  UClass* Class;
  UObject* Outer;
  FName Name;
  uint32 Flags;
};

class UObject {
 public:
  // Picks up class, outer, name and flags from the initializer of the construction in progress.
  UObject();
  UObject(const UObject&) = delete;
  UObject& operator=(const UObject&) = delete;
  virtual ~UObject();

  static UClass* StaticClass();

  UClass* GetClass() const { return ClassPrivate; }
  UObject* GetOuter() const { return OuterPrivate; }
  FName GetFName() const { return NamePrivate; }
  std::string GetName() const { return NamePrivate.ToString(); }
  uint32 GetFlags() const { return ObjectFlags; }
  void SetFlags(uint32 Flags);
  void ClearFlags(uint32 Flags);
  bool HasAnyFlags(uint32 Flags) const { return (ObjectFlags & Flags) != 0; }
  int32 GetUniqueID() const { return InternalIndex; }
  // The first of the default subobjects (RF_DefaultSubObject) that the object is the outer of;
  // each one leads to the next.
  UObject* GetFirstDefaultSubobject() const { return FirstDefaultSubobject; }
  UObject* GetNextDefaultSubobject() const { return NextDefaultSubobject; }

  bool IsPendingKill() const { return bPendingKill; }
  // Marks the object for destruction; the garbage collector frees it at the next safe point,
  // whoever still refers to it (those references are cleared).
  void MarkPendingKill();

  // A rooted object is kept by the garbage collector, with everything it refers to, until it
  // is removed from the root set.
  void AddToRoot() { bRooted = true; }
  void RemoveFromRoot();
  bool IsRooted() const { return bRooted; }
  // Made by StaticAllocateObject, so the garbage collector may free it.
  bool IsCollectable() const { return AllocationAlignment != 0; }

  bool IsA(const UClass* SomeBase) const;
  template <typename T>
  bool IsA() const {
    return IsA(T::StaticClass());
  }
  bool IsIn(const UObject* SomeOuter) const;
  UPackage* GetOutermost() const;
  // "/Package/Path.Object:Sub" style path.
  std::string GetPathName() const;

  // Finds a reflected function of the object's class (or its super classes) by name.
  UFunction* FindFunction(FName Name) const;
  // Calls a reflected function with its parameter block (nullptr when it has no parameters).
  virtual void ProcessEvent(UFunction* Function, void* Parms);
  // Calls a reflected function by name; false (and an error in the log) when it does not exist.
  bool CallFunctionByName(FName FunctionName, void* Parms = nullptr);

  virtual void PostInitProperties() {}
  // Called once when the garbage collector is about to free the object.
  virtual void BeginDestroy() {}
  // Reports the objects this object refers to through plain C++ members (reflected properties
  // are found by the collector itself). Each override reports its own members and then calls
  // its Super's. The collector may null a reference, or drop it from a list, when its object is
  // being freed.
  virtual void ReportNativeReferences(FReferenceCollector& Collector) { (void)Collector; }

  // Internal: renames and re-files the object under another outer.
  void LowLevelRename(FName NewName, UObject* NewOuter);

 protected:
  friend class FObjectArray;
  friend UObject* StaticAllocateObject(size_t, size_t, void (*)(const FObjectInitializer&), UClass*,
                                       UObject*, FName, uint32);
  friend void StaticFreeObject(UObject*);
  friend struct FCoreClassBootstrap;
  // Enters the object in its outer's default subobjects, or takes it out.
  void LinkDefaultSubobject();
  void UnlinkDefaultSubobject();

  UClass* ClassPrivate = nullptr;
  UObject* OuterPrivate = nullptr;
  FName NamePrivate;
  uint32 ObjectFlags = 0;
  int32 InternalIndex = -1;
  bool bPendingKill = false;
  bool bRooted = false;
  uint16 AllocationAlignment = 0;  // nonzero when allocated by StaticAllocateObject
  bool bLinkedAsDefaultSubobject = false;
  UObject* FirstDefaultSubobject = nullptr;
  UObject* NextDefaultSubobject = nullptr;
};

// Not null and not marked for destruction.
inline bool IsValid(const UObject* Object) {
  return Object && !Object->IsPendingKill();
}

// A reference that turns null when its object is freed.
class FWeakObjectPtr {
 public:
  FWeakObjectPtr() = default;
  FWeakObjectPtr(const UObject* Object) { *this = Object; }
  FWeakObjectPtr& operator=(const UObject* Object);
  UObject* Get() const;
  bool IsStale() const { return ObjectIndex >= 0 && Get() == nullptr; }
  bool operator==(const FWeakObjectPtr& Other) const {
    return ObjectIndex == Other.ObjectIndex && SerialNumber == Other.SerialNumber;
  }

 private:
  int32 ObjectIndex = -1;
  int32 SerialNumber = 0;
};

template <typename T>
class TWeakObjectPtr {
 public:
  TWeakObjectPtr() = default;
  TWeakObjectPtr(const T* Object) : Weak(Object) {}
  T* Get() const { return static_cast<T*>(Weak.Get()); }
  bool IsValid() const { return ::IsValid(Get()); }
  bool operator==(const TWeakObjectPtr& Other) const { return Weak == Other.Weak; }

 private:
  FWeakObjectPtr Weak;
};

// Every live object, by index; slots are reused with a new serial number.
class FObjectArray {
 public:
  // Engine state (Launch/EngineState.h).
  static FObjectArray& Get();
  int32 Num() const { return int32(Slots.size()); }
  UObject* At(int32 Index) const { return Slots[Index].Object; }
  int32 SerialAt(int32 Index) const { return Slots[Index].Serial; }
  TArray<UObject*> AllObjects() const;

  void Add(UObject* Object);
  void Remove(UObject* Object);
  void AddToHash(UObject* Object);
  void RemoveFromHash(UObject* Object);
  // The live objects of that outer and name; usually one, or none.
  const TArray<UObject*>* ObjectsIn(const UObject* Outer, FName Name) const;
  // The objects of that name under any outer, in index order; a walk over every object.
  TArray<UObject*> ObjectsNamed(FName Name) const;
  // The next instance number to try for an unnamed object of the class under the outer.
  int32& NextUniqueNumber(const UObject* Outer, FName ClassName);

 private:
  struct FSlot {
    UObject* Object = nullptr;
    int32 Serial = 0;
  };
  struct FOuterAndName {
    const UObject* Outer;
    FName Name;
    bool operator==(const FOuterAndName&) const = default;
  };
  struct FOuterAndNameHash {
    size_t operator()(const FOuterAndName& Key) const noexcept {
      return std::hash<const UObject*>()(Key.Outer) ^
             (std::hash<FName>()(Key.Name) * 0x9e3779b97f4a7c15ull);
    }
  };
  TArray<FSlot> Slots;
  TArray<int32> FreeSlots;
  // Objects are found by outer and name, as the engine finds them.
  std::unordered_map<FOuterAndName, TArray<UObject*>, FOuterAndNameHash> Hash;
  // Per outer, per class name: where the search for a free unique name starts.
  std::unordered_map<const UObject*, std::unordered_map<FName, int32>> UniqueNumbers;
  friend struct FEngineState;
  FObjectArray() = default;
};

// Allocates zeroed storage and runs the class constructor on it with a matching initializer.
UObject* StaticAllocateObject(size_t Size, size_t Alignment,
                              void (*Constructor)(const FObjectInitializer&), UClass* Class,
                              UObject* Outer, FName Name, uint32 Flags);
// Runs the destructor and releases the storage.
void StaticFreeObject(UObject* Object);

// Creates an object of a class; a None name is made unique from the class name.
// Returns null (and logs) when the class is null or a sibling of that name exists.
UObject* StaticConstructObject(UClass* Class, UObject* Outer, FName Name = NAME_None,
                               uint32 Flags = RF_NoFlags);

// Creates an object of the class Class, taken from data, which must be RequiredBase or derive
// from it; any other class is refused with an error naming both, and null is returned.
UObject* StaticConstructObjectOfKind(UClass* Class, UClass* RequiredBase, UObject* Outer,
                                     FName Name, uint32 Flags);

template <typename T>
T* NewObject(UObject* Outer, UClass* Class, FName Name = NAME_None, uint32 Flags = RF_NoFlags) {
  return static_cast<T*>(StaticConstructObjectOfKind(Class, T::StaticClass(), Outer, Name, Flags));
}
template <typename T>
T* NewObject(UObject* Outer = nullptr, FName Name = NAME_None, uint32 Flags = RF_NoFlags) {
  return static_cast<T*>(StaticConstructObject(T::StaticClass(), Outer, Name, Flags));
}

// Finds an object by outer and name; Class (when given) must match or be a base of its class.
UObject* StaticFindObjectFast(UClass* Class, UObject* Outer, FName Name, bool bExactClass = false,
                              bool bAnyPackage = false, uint32 ExclusiveFlags = 0,
                              uint32 ExclusiveInternalFlags = 0);

template <typename T>
T* FindObjectFast(UObject* Outer, FName Name) {
  return static_cast<T*>(StaticFindObjectFast(T::StaticClass(), Outer, Name));
}

// The objects whose outer is the given object.
TArray<UObject*> GetObjectsWithOuter(const UObject* Outer, bool bIncludeNested = false);

template <typename T>
T* Cast(UObject* Object) {
  return Object && Object->IsA(T::StaticClass()) ? static_cast<T*>(Object) : nullptr;
}
template <typename T>
const T* Cast(const UObject* Object) {
  return Object && Object->IsA(T::StaticClass()) ? static_cast<const T*>(Object) : nullptr;
}
