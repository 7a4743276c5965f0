#pragma once
// The objects that one test creates, freed when the test ends as the collector would free them.

#include <algorithm>

#include "CoreUObject/Object.h"

class FScopedObjects {
 public:
  FScopedObjects() = default;
  FScopedObjects(const FScopedObjects&) = delete;
  FScopedObjects& operator=(const FScopedObjects&) = delete;
  ~FScopedObjects() {
    for (UObject* Object : Objects) StaticFreeObject(Object);
  }

  template <class T>
  T* New() {
    T* Object = NewObject<T>();
    Objects.push_back(Object);
    return Object;
  }
  // Frees one object now, as a collection during the test would.
  void Free(UObject* Object) {
    std::erase(Objects, Object);
    StaticFreeObject(Object);
  }

 private:
  TArray<UObject*> Objects;
};
