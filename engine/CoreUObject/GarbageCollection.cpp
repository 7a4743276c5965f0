#include "CoreUObject/GarbageCollection.h"

#include <span>

#include "Core/Log.h"
#include "CoreUObject/Class.h"
#include "CoreUObject/Property.h"

namespace {

// Never destroyed: holders with static storage deregister during exit. Not engine state: the
// engine state's own parts (the viewport, the engine) register here while it is being made.
TArray<FGCObject*>& Holders() {
  static auto* const List = new TArray<FGCObject*>;
  return *List;
}

// One collection: the mark from the roots, then the clearing of references to what goes, then
// the sweep. It works in the buffers that the collector keeps from run to run.
class FCollection {
 public:
  using EState = FGarbageCollectorState::EObjectState;
  static constexpr EState Unknown = EState::Unknown;
  static constexpr EState Alive = EState::Alive;
  static constexpr EState Killed = EState::Killed;
  static constexpr EState Reachable = EState::Reachable;

  explicit FCollection(FGarbageCollectorState::FBuffers& InBuffers)
      : Array(FObjectArray::Get()),
        States(InBuffers.States),
        Stack(InBuffers.Stack),
        ObjectsToClear(InBuffers.ObjectsToClear),
        HoldersToClear(InBuffers.HoldersToClear),
        Doomed(InBuffers.Doomed) {
    States.assign(size_t(Array.Num()), Unknown);
    StateView = States;
    Stack.clear();
    ObjectsToClear.clear();
    HoldersToClear.clear();
    Doomed.clear();
  }

  int32 Run() {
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
  // Marks what it is given and notes whether the holder refers to something being killed, or to
  // something it does not keep alive.
  class FMarker final : public FReferenceCollector {
   public:
    explicit FMarker(FCollection& InOwner) : Owner(InOwner) {}
    void AddReferencedObject(UObject*& Object) override {
      if (!Object || Owner.StateOf(*Object) == Reachable) return;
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
    if (Index < StateView.size()) return StateView[Index];
    NewObjectState = Reachable;
    return NewObjectState;
  }
  bool IsReachable(const UObject& Object) const {
    const size_t Index = size_t(Object.GetUniqueID());
    return Index >= StateView.size() || StateView[Index] == Reachable;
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

  void MarkRoots() {
    for (int32 Index = 0; Index < Array.Num(); ++Index) {
      UObject* Object = Array.At(Index);
      if (!Object) continue;
      // Objects that the collector did not allocate are not its to free.
      const UClass* Class = Object->GetClass();
      if (Object->IsRooted() || !Object->IsCollectable() || (Class && Class->MakesTypes())) {
        MarkRoot(*Object);
      }
    }
    for (FGCObject* Holder : Holders()) {
      FMarker Marker(*this);
      Holder->AddReferencedObjects(Marker);
      if (Marker.bNeedsClearing) HoldersToClear.push_back(Holder);
    }
  }

  // Every reference of the object: outer, reflected properties, native links. Templated on the
  // collector so that the final collectors' calls for the outer and the properties are direct.
  template <typename TCollector>
  static void ForEachReference(UObject& Object, TCollector& Collector) {
    UObject* Outer = Object.GetOuter();
    Collector.AddReferencedObject(Outer);
    if (const UClass* Class = Object.GetClass()) {
      uint8* Base = reinterpret_cast<uint8*>(&Object);
      const FReferenceLayout& Layout = Class->GetReferenceLayout();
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
    }
    Object.ReportNativeReferences(Collector);
  }

  void Traverse(UObject& Object) {
    FMarker Marker(*this);
    ForEachReference(Object, Marker);
    for (UObject* Subobject = Object.GetFirstDefaultSubobject(); Subobject;
         Subobject = Subobject->GetNextDefaultSubobject()) {
      UObject* Reference = Subobject;
      Marker.AddReferencedObject(Reference);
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
    for (size_t Index = 0; Index < States.size(); ++Index) {
      if (States[Index] == Reachable) continue;
      if (UObject* Object = Array.At(int32(Index))) Doomed.push_back(Object);
    }
    for (UObject* Object : Doomed) Object->BeginDestroy();
    for (UObject* Object : Doomed) StaticFreeObject(Object);
    return int32(Doomed.size());
  }

  FObjectArray& Array;
  TArray<EState>& States;
  // The states as the walk reads them: their count is fixed for the whole collection.
  std::span<EState> StateView;
  EState NewObjectState = Reachable;
  TArray<UObject*>& Stack;
  TArray<UObject*>& ObjectsToClear;
  TArray<FGCObject*>& HoldersToClear;
  TArray<UObject*>& Doomed;
};

}  // namespace

FGCObject::FGCObject() {
  Holders().push_back(this);
}

FGCObject::~FGCObject() {
  std::erase(Holders(), this);
}

FGarbageCollectionGuard::FGarbageCollectionGuard() {
  ++FGarbageCollectorState::Get().GuardDepth;
}

FGarbageCollectionGuard::~FGarbageCollectionGuard() {
  --FGarbageCollectorState::Get().GuardDepth;
}

bool IsGarbageCollectionLocked() {
  return FGarbageCollectorState::Get().GuardDepth > 0;
}

void RequestGarbageCollection() {
  FGarbageCollectorState::Get().bCollectionRequested = true;
}

bool IsGarbageCollectionRequested() {
  return FGarbageCollectorState::Get().bCollectionRequested;
}

uint64 GetGarbageCollectionCount() {
  return FGarbageCollectorState::Get().CollectionCount;
}

int32 CollectGarbage() {
  if (IsGarbageCollectionLocked()) {
    UE_LOG("LogGarbage", ELogVerbosity::Warning,
           "Garbage collection refused inside a handler; it runs at the next safe point");
    return -1;
  }
  FGarbageCollectorState& State = FGarbageCollectorState::Get();
  State.bCollectionRequested = false;
  // Objects created while the collection runs (none should be) are left for the next one; a
  // collection asked for from inside this one (a BeginDestroy) is refused, as in a handler.
  int32 Freed = 0;
  {
    const FGarbageCollectionGuard NoCollectionInsideTheCollection;
    Freed = FCollection(State.Buffers).Run();
  }
  if (Freed > 0) ++State.CollectionCount;
  UE_LOG("LogGarbage", ELogVerbosity::Verbose, "Collected {} objects", Freed);
  return Freed;
}
