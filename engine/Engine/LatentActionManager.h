#pragma once
// Latent actions: waits that call a graph function back by name when they complete.

#include "CoreUObject/Object.h"

struct FLatentActionInfo {
  int32 Linkage = -1;
  int32 UUID = 0;
  FName ExecutionFunction;
  UObject* CallbackTarget = nullptr;
};

class FLatentActionManager {
 public:
  // Starts a delay unless one with the same callback target and UUID is pending.
  // Returns false when it started nothing.
  bool AddDelay(float Duration, const FLatentActionInfo& Info);
  bool IsPending(const UObject* CallbackTarget, int32 UUID) const;
  int32 NumPending() const { return int32(Actions.size()); }
  // Counts down every action; completed ones call their function with the linkage as the
  // entry point (linkage -1 calls nothing). Actions whose target is gone are dropped.
  void ProcessLatentActions(float DeltaSeconds);
  void Clear() { Actions.clear(); }

 private:
  struct FPendingAction {
    FWeakObjectPtr Target;
    int32 UUID;
    int32 Linkage;
    FName ExecutionFunction;
    float TimeRemaining;
  };
  TArray<FPendingAction> Actions;
};
