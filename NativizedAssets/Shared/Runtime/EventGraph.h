#pragma once
// The runtime that every event graph of the module runs on: the flow stack of a graph-function
// run, checked array reads, casts with a success flag, latent action records, script messages and
// the initialisers of graph members.

#include <cstdint>
#include <memory>
#include <string>

#include "CoreUObject/Class.h"
#include "CoreUObject/Object.h"
#include "CoreUObject/ScriptDelegates.h"
#include "Engine/LatentActionManager.h"
#include "SlateCore/SlateColor.h"

class FFlowStack;

// Capacity for a flow stack that has grown to NewCount states.
int32 FlowStackCapacityFor(int32 NewCount);
// Called by Push once the count exceeds the capacity; OldCount states are moved to new storage.
void GrowFlowStack(FFlowStack& Stack, int32 OldCount);

// The return states pending in one run of a graph function. Up to 8 states live in place, so a
// run that never holds more allocates nothing; popping never shrinks.
class FFlowStack {
 public:
  static constexpr int32 InlineCapacity = 8;

  FFlowStack() = default;
  FFlowStack(const FFlowStack&) = delete;
  FFlowStack& operator=(const FFlowStack&) = delete;

  void Push(int32 State) {
    const int32 OldCount = Count++;
    if (Count > MaxCount) GrowFlowStack(*this, OldCount);
    Data()[OldCount] = State;
  }
  // The top state; on an empty stack -1, which ends the run.
  int32 Pop() { return Count > 0 ? Data()[--Count] : -1; }
  bool IsEmpty() const { return Count == 0; }
  int32 Num() const { return Count; }
  int32 Capacity() const { return MaxCount; }

 private:
  friend void GrowFlowStack(FFlowStack& Stack, int32 OldCount);
  int32* Data() { return HeapStates ? HeapStates.get() : InlineStates; }

  int32 InlineStates[InlineCapacity] = {};
  std::unique_ptr<int32[]> HeapStates;
  int32 Count = 0;
  int32 MaxCount = InlineCapacity;
};

// One run of a graph function: the current state and the run's own flow stack. A graph function
// loops `while (Run.Running())` over a switch on `Run.State`.
struct FGraphRun {
  explicit FGraphRun(int32 EntryState) : State(EntryState) {}

  bool Running() const { return State != -1; }
  void Jump(int32 NextState) { State = NextState; }
  // Execution comes back to ReturnState at the end of the branch that runs next.
  void Push(int32 ReturnState) { FlowStack.Push(ReturnState); }
  // Continues at the top pending state, or ends the run when there is none.
  void EndOfBranch() { State = FlowStack.Pop(); }
  void End() { State = -1; }
  // A state the graph function does not hold: a programming error, reported and ended.
  void EndAtUnknownState(const char* GraphFunction);

  int32 State;
  FFlowStack FlowStack;
};

// Hands a message to the engine log under "LogScript" at the verbosity (2 is an error). The
// identifier names the kind of message; the log keeps no use for it.
void ReportScriptMessage(const std::string& Message, int32 Verbosity, FName Identifier);

// Reports an out-of-range array read of a graph.
void ReportArrayIndexOutOfRange(int32 Index, int32 Count);

// The element at Index, or null after reporting the out-of-range read.
template <class T>
void GetArrayItemChecked(const TArray<T*>& Array, int32 Index, T*& OutItem) {
  const int32 Count = int32(Array.size());
  if (Index >= 0 && Index < Count) {
    OutItem = Array[size_t(Index)];
    return;
  }
  ReportArrayIndexOutOfRange(Index, Count);
  OutItem = nullptr;
}

// Element Position of the class's used-asset list, read as the checked read does: null after the
// out-of-range message for a position the list does not have, or when Class is null.
UObject* GetUsedAssetChecked(const UDynamicClass* Class, int32 Position);

// A cast node: succeeds when the object is not null and of class T or a class derived from it;
// on failure the result is null. Returns the success flag.
template <class T>
bool GraphCast(UObject* Object, T*& OutResult, bool& bOutSuccess) {
  OutResult = Cast<T>(Object);
  bOutSuccess = OutResult != nullptr;
  return bOutSuccess;
}

void InitLatentActionInfo(FLatentActionInfo& Out, int32 Linkage, int32 UUID,
                          const char* FunctionName, UObject* CallbackTarget);

// Graph members that the class constructors initialise.
void InitSlateColor(FSlateColor& Color);
void DestroySlateColor(FSlateColor& Color);
void InitScriptDelegate(FScriptDelegate& Delegate);

// Binds the delegate member to Self's handler and adds it to Event, add-unique, when the event's
// owner is valid.
void BindGraphEventToMulticast(UObject* Self, FScriptDelegate& DelegateMember,
                               const char* HandlerName, UObject* EventOwner,
                               FMulticastScriptDelegate& Event);
