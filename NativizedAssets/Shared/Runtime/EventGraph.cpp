/*
 * Holds the out-of-line parts of the graph runtime: growth of the flow stack, error reports,
 * checked asset reads and the set-up of graph members. A push beyond capacity enters
 * GrowFlowStack, which asks FlowStackCapacityFor for the new size. Out-of-range reads end in
 * ReportScriptMessage, which writes to the log.
 */
#include "Shared/Runtime/EventGraph.h"

#include <fmt/printf.h>

#include <algorithm>
#include <limits>

#include "Core/Log.h"
#include "CoreUObject/Class.h"

// The sum is formed in 64 bits so that it cannot overflow before the range check. A ninth state
// gives 9 + 27 / 8 + 16 = 28.
int32 FlowStackCapacityFor(int32 NewCount) {
  if (NewCount <= FFlowStack::InlineCapacity) return FFlowStack::InlineCapacity;
  // Slack grows by 3/8 plus 16. No rounding to an allocator size class is done here: the
  // capacity is exactly the computed count. A capacity past the int32 range saturates.
  const int64 Grown = int64(NewCount) + 3 * int64(NewCount) / 8 + 16;
  return Grown > std::numeric_limits<int32>::max() ? std::numeric_limits<int32>::max()
                                                   : int32(Grown);
}

void GrowFlowStack(FFlowStack& Stack, int32 OldCount) {
  const int32 NewCapacity = FlowStackCapacityFor(Stack.Count);
  if (NewCapacity <= Stack.MaxCount) return;
  auto NewStates = std::make_unique_for_overwrite<int32[]>(size_t(NewCapacity));
  // Count already includes the state being pushed, so only OldCount states exist to copy. The copy
  // must come before the move below, since Data() reads the current block and the assignment frees
  // an earlier heap block.
  std::copy_n(Stack.Data(), OldCount, NewStates.get());
  Stack.HeapStates = std::move(NewStates);
  Stack.MaxCount = NewCapacity;
}

void FGraphRun::EndAtUnknownState(const char* GraphFunction) {
  // Logged before End, which overwrites State with -1.
  UE_LOG("LogScript", ELogVerbosity::Error, "{} holds no state {}", GraphFunction, State);
  End();
}

void ReportScriptMessage(const std::string& Message, int32 Verbosity, FName) {
  const int32 Clamped =
      std::clamp<int32>(Verbosity, ELogVerbosity::NoLogging, ELogVerbosity::VeryVerbose);
  UE_LOG("LogScript", ELogVerbosity::Type(Clamped), "{}", Message);
}

void ReportArrayIndexOutOfRange(int32 Index, int32 Count) {
  ReportScriptMessage(
      fmt::sprintf("Attempted to access index %d from array of length %d!", Index, Count),
      ELogVerbosity::Error, NAME_None);
}

UObject* GetUsedAssetChecked(const UDynamicClass* Class, int32 Position) {
  if (!Class) return nullptr;
  UObject* Asset = nullptr;
  GetArrayItemChecked(Class->UsedAssets, Position, Asset);
  return Asset;
}

void InitLatentActionInfo(FLatentActionInfo& Out, int32 Linkage, int32 UUID,
                          const char* FunctionName, UObject* CallbackTarget) {
  Out.Linkage = Linkage;
  Out.UUID = UUID;
  Out.ExecutionFunction = FName(FunctionName);
  Out.CallbackTarget = CallbackTarget;
}

void InitSlateColor(FSlateColor& Color) {
  Color.SpecifiedColor = FLinearColor(1, 0, 1, 1);
  Color.ColorUseRule = ESlateColorStylingMode::UseColor_Specified;
  Color.LinkedSpecifiedColor.reset();
}

void DestroySlateColor(FSlateColor& Color) {
  Color.LinkedSpecifiedColor.reset();
}

void InitScriptDelegate(FScriptDelegate& Delegate) {
  Delegate.Unbind();
}

void BindGraphEventToMulticast(UObject* Self, FScriptDelegate& DelegateMember,
                               const char* HandlerName, UObject* EventOwner,
                               FMulticastScriptDelegate& Event) {
  // The member is bound even when the owner is not valid; only the subscription is skipped then.
  // Running the same binding again adds no second entry.
  DelegateMember.BindUFunction(Self, FName(HandlerName));
  if (IsValid(EventOwner)) Event.AddUnique(DelegateMember);
}
