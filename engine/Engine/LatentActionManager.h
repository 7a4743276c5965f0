#pragma once
// Latent actions: requests that complete at a later frame and then call a graph function back
// by name (a delay, a streaming level's load or unload).

#include <memory>

#include "CoreUObject/Object.h"

struct FLatentActionInfo {
  int32 Linkage = -1;
  int32 UUID = 0;
  FName ExecutionFunction;
  UObject* CallbackTarget = nullptr;
};

enum class ELatentActionKind : uint8 { Delay, LoadStreamLevel, UnloadStreamLevel };

// What one kind of action does while it is pending.
class FPendingLatentAction {
 public:
  virtual ~FPendingLatentAction() = default;
  // Advances the action by a frame; true when it has completed (its effect done).
  virtual bool Update(float DeltaSeconds) = 0;
};

class FLatentActionManager {
 public:
  // Queues the action unless one of the same kind with the same callback target and UUID is
  // pending. Returns false when it queued nothing (also for a missing or dying target).
  bool AddNewAction(ELatentActionKind Kind, const FLatentActionInfo& Info,
                    std::unique_ptr<FPendingLatentAction> Action);
  // A delay of Duration seconds of game time.
  bool AddDelay(float Duration, const FLatentActionInfo& Info);
  bool IsPending(const UObject* CallbackTarget, int32 UUID) const;
  bool IsPending(ELatentActionKind Kind, const UObject* CallbackTarget, int32 UUID) const;
  int32 NumPending() const { return int32(Actions.size()); }
  // Updates every action; completed ones call their function with the linkage as the entry
  // point (linkage -1 calls nothing). Actions whose target is gone are dropped.
  void ProcessLatentActions(float DeltaSeconds);
  void Clear() { Actions.clear(); }
  // The targets of pending actions stay alive until their actions complete.
  void AddReferencedObjects(FReferenceCollector& Collector) const;

 private:
  struct FPending {
    ELatentActionKind Kind;
    FWeakObjectPtr Target;
    int32 UUID;
    int32 Linkage;
    FName ExecutionFunction;
    std::unique_ptr<FPendingLatentAction> Action;
  };
  TArray<FPending> Actions;
};
