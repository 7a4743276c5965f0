#pragma once
// Delegates bound by object and function name, as events are bound to handlers.

#include "CoreUObject/Object.h"

// A single-cast delegate: an object and the name of one of its reflected functions.
class FScriptDelegate {
 public:
  void BindUFunction(UObject* Object, FName FunctionName);
  void Unbind();
  bool IsBound() const;
  // True while the object is gone (freed or marked for destruction).
  bool IsObjectGone() const;
  UObject* GetUObject() const { return Object.Get(); }
  FName GetFunctionName() const { return FunctionName; }
  // Calls the function on the object; false when unbound or the object is gone.
  bool ProcessDelegate(void* Parms) const;
  // Same function name and the same object, or both objects gone.
  bool operator==(const FScriptDelegate& Other) const;

 private:
  FWeakObjectPtr Object;
  FName FunctionName;
};

// A multicast delegate: an invocation list of script delegates.
class FMulticastScriptDelegate {
 public:
  // Adds the delegate unless an equal entry is present, then drops every entry whose function
  // name is None or whose object no longer exists (freed or never set; each removal moves the
  // last entry into its place).
  void AddUnique(const FScriptDelegate& Delegate);
  void Remove(const FScriptDelegate& Delegate);
  void Clear() { InvocationList.clear(); }
  bool IsBound() const { return !InvocationList.empty(); }
  bool Contains(UObject* Object, FName FunctionName) const;
  // Calls every bound entry in list order, from a copy of the list.
  void ProcessMulticastDelegate(void* Parms) const;
  const TArray<FScriptDelegate>& GetInvocationList() const { return InvocationList; }

 private:
  void CompactInvocationList();
  TArray<FScriptDelegate> InvocationList;
};
