#include "Engine/LatentActionManager.h"

#include "Core/Log.h"

namespace {
// Frame times summed in single precision fall a hair short of whole seconds: a wait of 1 s at
// 60 Hz ends on frame 60, not 61.
constexpr float CompletionTolerance = 1e-5f;
}  // namespace

bool FLatentActionManager::AddDelay(float Duration, const FLatentActionInfo& Info) {
  if (!Info.CallbackTarget) {
    UE_LOG("LogScript", ELogVerbosity::Warning, "Delay of {} has no callback target",
           Info.ExecutionFunction.ToString());
    return false;
  }
  // A target on its way out would only be dropped at the next processing.
  if (!IsValid(Info.CallbackTarget) || IsPending(Info.CallbackTarget, Info.UUID)) return false;
  Actions.push_back(FPendingAction{FWeakObjectPtr(Info.CallbackTarget), Info.UUID, Info.Linkage,
                                   Info.ExecutionFunction, Duration});
  return true;
}

bool FLatentActionManager::IsPending(const UObject* CallbackTarget, int32 UUID) const {
  if (!CallbackTarget) return false;
  for (const FPendingAction& Action : Actions) {
    if (Action.UUID == UUID && Action.Target.Get() == CallbackTarget) return true;
  }
  return false;
}

void FLatentActionManager::ProcessLatentActions(float DeltaSeconds) {
  // Completed actions leave the list before any callback runs, so a callback may start its call
  // site again; whatever the callbacks add is first counted down by the next call.
  TArray<FPendingAction> Completed;
  for (size_t Index = 0; Index < Actions.size();) {
    FPendingAction& Action = Actions[Index];
    const bool bTargetGone = !IsValid(Action.Target.Get());
    if (!bTargetGone) Action.TimeRemaining -= DeltaSeconds;
    if (bTargetGone || Action.TimeRemaining <= CompletionTolerance) {
      if (!bTargetGone) Completed.push_back(Action);
      Actions.erase(Actions.begin() + std::ptrdiff_t(Index));
    } else {
      ++Index;
    }
  }
  for (const FPendingAction& Action : Completed) {
    // An earlier callback of this pass may have destroyed the target.
    UObject* Target = Action.Target.Get();
    if (!IsValid(Target) || Action.Linkage == -1) continue;
    int32 EntryPoint = Action.Linkage;
    Target->CallFunctionByName(Action.ExecutionFunction, &EntryPoint);
  }
}
