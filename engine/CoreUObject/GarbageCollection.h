#pragma once
// The garbage collector: at a safe point it marks every object reachable from the roots and
// frees the rest, clearing every reference to what it frees so that no raw link dangles.
//
// Roots: rooted objects, the types (classes with their functions and templates, script
// structs) and what the registered holders (FGCObject: the engine's world and settings, the
// viewport's widgets, the loaded content) report. A reachable object keeps alive its outer (never
// the other way round), the objects held by its reflected object properties, what it reports
// through ReportNativeReferences, and its default subobjects. An object marked for destruction,
// or lying inside one, is freed whoever still refers to it.

#include <algorithm>

#include "CoreUObject/Object.h"

class FReferenceCollector {
 public:
  virtual ~FReferenceCollector() = default;
  // One reference; it becomes null when its object is freed.
  virtual void AddReferencedObject(UObject*& Object) = 0;
  template <typename T>
  void AddReferencedObject(T*& Object) {
    UObject* Reference = Object;
    AddReferencedObject(Reference);
    if (!Reference) Object = nullptr;
  }
  // A reference that does not keep its object alive; it becomes null when the object is freed.
  virtual void AddWeakReferencedObject(UObject*& Object) = 0;
  template <typename T>
  void AddWeakReferencedObject(T*& Object) {
    UObject* Reference = Object;
    AddWeakReferencedObject(Reference);
    if (!Reference) Object = nullptr;
  }
  // A table read by position: an entry whose object is freed becomes null and keeps its place.
  template <typename T>
  void AddReferencedObjects(TArray<T*>& Objects) {
    for (T*& Object : Objects) AddReferencedObject(Object);
  }
  // A list: an entry whose object is freed is removed from it.
  template <typename T>
  void AddReferencedList(TArray<T*>& Objects) {
    std::erase_if(Objects, [this](T* Object) {
      UObject* Reference = Object;
      AddReferencedObject(Reference);
      return Object && !Reference;
    });
  }
};

// Holds object references outside any object. While it exists it reports them at every
// collection; the collector keeps them alive and clears the ones whose object it frees.
class FGCObject {
 public:
  FGCObject();
  FGCObject(const FGCObject&) = delete;
  FGCObject& operator=(const FGCObject&) = delete;
  virtual ~FGCObject();
  virtual void AddReferencedObjects(FReferenceCollector& Collector) = 0;
};

// While one exists, no collection runs: a handler's objects stay valid until it returns.
class FGarbageCollectionGuard {
 public:
  FGarbageCollectionGuard();
  ~FGarbageCollectionGuard();
  FGarbageCollectionGuard(const FGarbageCollectionGuard&) = delete;
  FGarbageCollectionGuard& operator=(const FGarbageCollectionGuard&) = delete;
};
bool IsGarbageCollectionLocked();

// Something may have become garbage: an object was created or marked for destruction, or a
// holder let go of a reference. The engine collects at the end of a frame when asked.
void RequestGarbageCollection();
bool IsGarbageCollectionRequested();

// How many collections have freed objects: a cache of raw object pointers is stale once it moves.
uint64 GetGarbageCollectionCount();

// The collector's run-time state. Engine state (Launch/EngineState.h).
struct FGarbageCollectorState {
  static FGarbageCollectorState& Get();

  enum class EObjectState : uint8 { Unknown, Alive, Killed, Reachable };
  // A collection's working lists, kept from run to run so that a collection allocates nothing
  // once they have grown to the number of objects.
  struct FBuffers {
    TArray<EObjectState> States;
    TArray<UObject*> Stack;
    TArray<UObject*> ObjectsToClear;
    TArray<FGCObject*> HoldersToClear;
    TArray<UObject*> Doomed;
  };

  // The first frame's end collects whatever static registration left behind.
  bool bCollectionRequested = true;
  uint64 CollectionCount = 0;
  int32 GuardDepth = 0;
  FBuffers Buffers;
};

// Frees every object that is not reachable, now. Refused while a guard exists (the request
// stays for the next safe point). Returns the number of objects freed, or -1 when refused.
int32 CollectGarbage();
