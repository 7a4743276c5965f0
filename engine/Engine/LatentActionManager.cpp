#include "Engine/LatentActionManager.h"

#include "Core/Log.h"
#include "CoreUObject/GarbageCollection.h"

namespace {
// Frame times summed in single precision fall a hair short of whole seconds: a wait of 1 s at
// 60 Hz ends on frame 60, not 61.
constexpr float CompletionTolerance = 1e-5f;

class FDelayAction : public FPendingLatentAction {
 public:
  explicit FDelayAction(float Duration) : TimeRemaining(Duration) {}
  bool Update(float DeltaSeconds) override {
    TimeRemaining -= DeltaSeconds;
    return TimeRemaining <= CompletionTolerance;
  }

 private:
  float TimeRemaining;
};
}  // namespace

bool FLatentActionManager::AddNewAction(ELatentActionKind Kind, const FLatentActionInfo& Info,
                                        std::unique_ptr<FPendingLatentAction> Action) {
  if (!Info.CallbackTarget) {
    UE_LOG("LogScript", ELogVerbosity::Warning, "Latent action of {} has no callback target",
           Info.ExecutionFunction.ToString());
    return false;
  }
  // A target on its way out would only be dropped at the next processing.
  if (!Action || !IsValid(Info.CallbackTarget) || IsPending(Kind, Info.CallbackTarget, Info.UUID)) {
    return false;
  }
  Actions.push_back(FPending{Kind, FWeakObjectPtr(Info.CallbackTarget), Info.UUID, Info.Linkage,
                             Info.ExecutionFunction, std::move(Action)});
  return true;
}

bool FLatentActionManager::AddDelay(float Duration, const FLatentActionInfo& Info) {
  return AddNewAction(ELatentActionKind::Delay, Info, std::make_unique<FDelayAction>(Duration));
}

bool FLatentActionManager::IsPending(const UObject* CallbackTarget, int32 UUID) const {
  if (!CallbackTarget) return false;
  for (const FPending& Pending : Actions) {
    if (Pending.UUID == UUID && Pending.Target.Get() == CallbackTarget) return true;
  }
  return false;
}

bool FLatentActionManager::IsPending(ELatentActionKind Kind, const UObject* CallbackTarget,
                                     int32 UUID) const {
  if (!CallbackTarget) return false;
  for (const FPending& Pending : Actions) {
    if (Pending.Kind == Kind && Pending.UUID == UUID && Pending.Target.Get() == CallbackTarget) {
      return true;
    }
  }
  return false;
}

void FLatentActionManager::ProcessLatentActions(float DeltaSeconds) {
  // Completed actions leave the list before any callback runs, so a callback may start its call
  // site again; whatever the callbacks add is first updated by the next call. Actions are
  // updated from a moved-out list, so that an update that queues another action is safe.
  TArray<FPending> Updating = std::move(Actions);
  Actions.clear();
  TArray<FPending> Completed;
  TArray<FPending> StillPending;
  for (FPending& Pending : Updating) {
    if (!IsValid(Pending.Target.Get())) continue;
    if (Pending.Action->Update(DeltaSeconds)) {
      Completed.push_back(std::move(Pending));
    } else {
      StillPending.push_back(std::move(Pending));
    }
  }
  // Anything queued during the updates goes after the ones still pending.
  for (FPending& Added : Actions) StillPending.push_back(std::move(Added));
  Actions = std::move(StillPending);
  // A completed action no longer keeps its target.
  if (!Completed.empty()) RequestGarbageCollection();
  for (const FPending& Done : Completed) {
    // An earlier callback of this pass may have destroyed the target.
    UObject* Target = Done.Target.Get();
    if (!IsValid(Target) || Done.Linkage == -1) continue;
    int32 EntryPoint = Done.Linkage;
    Target->CallFunctionByName(Done.ExecutionFunction, &EntryPoint);
  }
}

void FLatentActionManager::AddReferencedObjects(FReferenceCollector& Collector) const {
  for (const FPending& Pending : Actions) {
    UObject* Target = Pending.Target.Get();
    Collector.AddReferencedObject(Target);
  }
}
