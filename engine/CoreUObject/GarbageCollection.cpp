#include "CoreUObject/GarbageCollection.h"

#include <unordered_map>
#include <utility>

#include "Core/Log.h"
#include "CoreUObject/Class.h"
#include "CoreUObject/Property.h"

namespace {

bool GCollectionRequested = true;
uint64 GCollectionCount = 0;
int32 GGuardDepth = 0;

// Never destroyed: holders with static storage deregister during exit.
TArray<FGCObject*>& Holders() {
  static auto* const List = new TArray<FGCObject*>;
  return *List;
}

// Where a type's reflected object references are: single references and arrays of them, by
// byte position, nested structs included.
struct FReferenceLayout {
  TArray<int32> Single;
  TArray<std::pair<int32, const FArrayProperty*>> Arrays;
};

void AppendReferences(const UStruct& Type, int32 Base, FReferenceLayout& Layout) {
  for (const FProperty* Property : Type.AllProperties()) {
    for (int32 Element = 0; Element < Property->ArrayDim; ++Element) {
      const int32 Offset = Base + Property->GetOffset() + Element * Property->GetElementSize();
      if (dynamic_cast<const FObjectProperty*>(Property)) {
        Layout.Single.push_back(Offset);
      } else if (const auto* Array = dynamic_cast<const FArrayProperty*>(Property);
                 Array && dynamic_cast<const FObjectProperty*>(Array->Inner.get())) {
        Layout.Arrays.emplace_back(Offset, Array);
      } else if (const auto* Struct = dynamic_cast<const FStructProperty*>(Property);
                 Struct && Struct->Struct) {
        AppendReferences(*Struct->Struct, Offset, Layout);
      }
    }
  }
}

// One collection: the mark from the roots, then the clearing of references to what goes, then
// the sweep.
class FCollection {
 public:
  FCollection() : Array(FObjectArray::Get()), States(size_t(Array.Num()), Unknown) {}

  int32 Run() {
    IndexDefaultSubobjects();
    MarkRoots();
    while (!Stack.empty()) {
      UObject* Object = Stack.back();
      Stack.pop_back();
      Traverse(*Object);
    }
    ClearReferencesToTheDoomed();
    return Sweep();
  }

 private:
  enum EState : uint8 { Unknown, Alive, Killed, Reachable };

  // Marks what it is given and notes whether the holder refers to something being killed, or to
  // something it does not keep alive.
  class FMarker final : public FReferenceCollector {
   public:
    explicit FMarker(FCollection& InOwner) : Owner(InOwner) {}
    void AddReferencedObject(UObject*& Object) override {
      if (!Object) return;
      if (Owner.IsKilled(*Object)) {
        bNeedsClearing = true;
      } else {
        Owner.Mark(*Object);
      }
    }
    // Whether the object is freed is known only once the mark is done.
    void AddWeakReferencedObject(UObject*& Object) override {
      bNeedsClearing = bNeedsClearing || Object != nullptr;
    }
    bool bNeedsClearing = false;

   private:
    FCollection& Owner;
  };

  // Nulls (or drops) every reference to an object that is not reachable.
  class FClearer final : public FReferenceCollector {
   public:
    explicit FClearer(const FCollection& InOwner) : Owner(InOwner) {}
    void AddReferencedObject(UObject*& Object) override {
      if (Object && !Owner.IsReachable(*Object)) Object = nullptr;
    }
    void AddWeakReferencedObject(UObject*& Object) override { AddReferencedObject(Object); }

   private:
    const FCollection& Owner;
  };

  // Objects made after the collection began (none should be) count as reachable.
  EState& StateOf(const UObject& Object) {
    const size_t Index = size_t(Object.GetUniqueID());
    if (Index < States.size()) return States[Index];
    NewObjectState = Reachable;
    return NewObjectState;
  }
  bool IsReachable(const UObject& Object) const {
    const size_t Index = size_t(Object.GetUniqueID());
    return Index >= States.size() || States[Index] == Reachable;
  }

  // Marked for destruction, or inside something that is.
  bool IsKilled(const UObject& Object) {
    EState& State = StateOf(Object);
    if (State == Unknown) {
      const UObject* Outer = Object.GetOuter();
      State = Object.IsPendingKill() || (Outer && IsKilled(*Outer)) ? Killed : Alive;
    }
    return State == Killed;
  }

  void Mark(UObject& Object) {
    EState& State = StateOf(Object);
    if (State == Reachable) return;  // also for objects made after the collection began
    State = Reachable;
    Stack.push_back(&Object);
  }

  void MarkRoot(UObject& Object) {
    if (!IsKilled(Object)) Mark(Object);
  }

  void IndexDefaultSubobjects() {
    for (int32 Index = 0; Index < Array.Num(); ++Index) {
      UObject* Object = Array.At(Index);
      if (Object && Object->HasAnyFlags(RF_DefaultSubObject) && Object->GetOuter()) {
        DefaultSubobjects[Object->GetOuter()].push_back(Object);
      }
    }
  }

  void MarkRoots() {
    for (int32 Index = 0; Index < Array.Num(); ++Index) {
      UObject* Object = Array.At(Index);
      if (!Object) continue;
      // Objects that the collector did not allocate are not its to free.
      if (Object->IsRooted() || !Object->IsCollectable() || Object->IsA(UField::StaticClass())) {
        MarkRoot(*Object);
      }
    }
    for (FGCObject* Holder : Holders()) {
      FMarker Marker(*this);
      Holder->AddReferencedObjects(Marker);
      if (Marker.bNeedsClearing) HoldersToClear.push_back(Holder);
    }
  }

  const FReferenceLayout& References(const UClass* Class) {
    auto [It, bInserted] = LayoutByClass.try_emplace(Class);
    if (bInserted && Class) AppendReferences(*Class, 0, It->second);
    return It->second;
  }

  // Every reference of the object: outer, reflected properties, native links.
  void ForEachReference(UObject& Object, FReferenceCollector& Collector) {
    UObject* Outer = Object.GetOuter();
    Collector.AddReferencedObject(Outer);
    uint8* Base = reinterpret_cast<uint8*>(&Object);
    const FReferenceLayout& Layout = References(Object.GetClass());
    for (const int32 Offset : Layout.Single) {
      Collector.AddReferencedObject(*reinterpret_cast<UObject**>(Base + Offset));
    }
    // The array property works on its container: the position is the array's own, so the
    // container is the array's start less the property's offset.
    for (const auto& [Offset, Array] : Layout.Arrays) {
      uint8* Container = Base + Offset - Array->GetOffset();
      for (int32 Index = 0, Count = Array->Num(Container); Index < Count; ++Index) {
        Collector.AddReferencedObject(
            *static_cast<UObject**>(Array->GetElementPtr(Container, Index)));
      }
    }
    Object.ReportNativeReferences(Collector);
  }

  void Traverse(UObject& Object) {
    FMarker Marker(*this);
    ForEachReference(Object, Marker);
    if (auto It = DefaultSubobjects.find(&Object); It != DefaultSubobjects.end()) {
      for (UObject* Subobject : It->second) Marker.AddReferencedObject(Subobject);
    }
    if (Marker.bNeedsClearing) ObjectsToClear.push_back(&Object);
  }

  // Only holders that referred to something killed, or weakly to anything, can refer to
  // something that goes: whatever else they refer to was marked.
  void ClearReferencesToTheDoomed() {
    FClearer Clearer(*this);
    for (UObject* Object : ObjectsToClear) ForEachReference(*Object, Clearer);
    for (FGCObject* Holder : HoldersToClear) Holder->AddReferencedObjects(Clearer);
  }

  int32 Sweep() {
    TArray<UObject*> Doomed;
    for (size_t Index = 0; Index < States.size(); ++Index) {
      UObject* Object = Array.At(int32(Index));
      if (Object && States[Index] != Reachable) Doomed.push_back(Object);
    }
    for (UObject* Object : Doomed) Object->BeginDestroy();
    for (UObject* Object : Doomed) StaticFreeObject(Object);
    return int32(Doomed.size());
  }

  FObjectArray& Array;
  TArray<EState> States;
  EState NewObjectState = Reachable;
  TArray<UObject*> Stack;
  TArray<UObject*> ObjectsToClear;
  TArray<FGCObject*> HoldersToClear;
  std::unordered_map<const UObject*, TArray<UObject*>> DefaultSubobjects;
  std::unordered_map<const UClass*, FReferenceLayout> LayoutByClass;
};

}  // namespace

FGCObject::FGCObject() {
  Holders().push_back(this);
}

FGCObject::~FGCObject() {
  std::erase(Holders(), this);
}

FGarbageCollectionGuard::FGarbageCollectionGuard() {
  ++GGuardDepth;
}

FGarbageCollectionGuard::~FGarbageCollectionGuard() {
  --GGuardDepth;
}

bool IsGarbageCollectionLocked() {
  return GGuardDepth > 0;
}

void RequestGarbageCollection() {
  GCollectionRequested = true;
}

bool IsGarbageCollectionRequested() {
  return GCollectionRequested;
}

uint64 GetGarbageCollectionCount() {
  return GCollectionCount;
}

int32 CollectGarbage() {
  if (IsGarbageCollectionLocked()) {
    UE_LOG("LogGarbage", ELogVerbosity::Warning,
           "Garbage collection refused inside a handler; it runs at the next safe point");
    return -1;
  }
  GCollectionRequested = false;
  // Objects created while the collection runs (none should be) are left for the next one.
  const int32 Freed = FCollection().Run();
  if (Freed > 0) ++GCollectionCount;
  UE_LOG("LogGarbage", ELogVerbosity::Verbose, "Collected {} objects", Freed);
  return Freed;
}
