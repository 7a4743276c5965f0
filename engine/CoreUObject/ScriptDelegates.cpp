/*
 * Binds handlers by weak object pointer and function name, and looks the function up at call time.
 * The multicast form keeps a list of such bindings and calls them in turn.
 */
#include "CoreUObject/ScriptDelegates.h"

void FScriptDelegate::BindUFunction(UObject* InObject, FName InFunctionName) {
  Object = InObject;
  FunctionName = InFunctionName;
}

void FScriptDelegate::Unbind() {
  Object = nullptr;
  FunctionName = NAME_None;
}

bool FScriptDelegate::IsObjectGone() const {
  return !::IsValid(Object.Get());
}

bool FScriptDelegate::IsBound() const {
  return !FunctionName.IsNone() && !IsObjectGone();
}

bool FScriptDelegate::ProcessDelegate(void* Parms) const {
  UObject* Target = Object.Get();
  // Reads the weak pointer once, so the object checked is the one called.
  if (!::IsValid(Target) || FunctionName.IsNone()) return false;
  return Target->CallFunctionByName(FunctionName, Parms);
}

bool FScriptDelegate::operator==(const FScriptDelegate& Other) const {
  if (FunctionName != Other.FunctionName) return false;
  // Two gone objects may differ in address or be null already; with equal names they count as the
  // same binding.
  if (IsObjectGone() && Other.IsObjectGone()) return true;
  return Object.Get() == Other.Object.Get();
}

void FMulticastScriptDelegate::AddUnique(const FScriptDelegate& Delegate) {
  bool bPresent = false;
  for (const FScriptDelegate& Entry : InvocationList) bPresent = bPresent || Entry == Delegate;
  if (!bPresent) InvocationList.push_back(Delegate);
  // Runs after the insertion, so a delegate added without a name or object is dropped at once.
  CompactInvocationList();
}

void FMulticastScriptDelegate::Remove(const FScriptDelegate& Delegate) {
  std::erase(InvocationList, Delegate);
}

bool FMulticastScriptDelegate::Contains(UObject* Object, FName FunctionName) const {
  for (const FScriptDelegate& Entry : InvocationList) {
    if (Entry.GetUObject() == Object && Entry.GetFunctionName() == FunctionName) return true;
  }
  return false;
}

void FMulticastScriptDelegate::CompactInvocationList() {
  for (size_t Index = 0; Index < InvocationList.size();) {
    const FScriptDelegate& Entry = InvocationList[Index];
    // Only a freed object counts here; one marked for destruction stays until it is collected.
    if (Entry.GetFunctionName().IsNone() || !Entry.GetUObject()) {
      // Index stays put so that the moved entry is tested next: {A, dead, C, D} becomes {A, D, C}.
      InvocationList[Index] = InvocationList.back();
      InvocationList.pop_back();
    } else {
      ++Index;
    }
  }
}

void FMulticastScriptDelegate::ProcessMulticastDelegate(void* Parms) const {
  // Handlers may add or remove entries while they run, which would invalidate iteration over the
  // live list.
  const TArray<FScriptDelegate> Snapshot = InvocationList;
  for (const FScriptDelegate& Entry : Snapshot) Entry.ProcessDelegate(Parms);
}
