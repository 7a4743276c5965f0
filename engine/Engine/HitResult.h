#pragma once
// The result of a scene query: what was hit and where.

#include "Core/Math.h"
#include "CoreUObject/Class.h"

class AActor;
class UPrimitiveComponent;

struct FHitResult {
  bool bBlockingHit = false;
  float Distance = 0;
  FVector Location;
  TWeakObjectPtr<AActor> Actor;
  TWeakObjectPtr<UPrimitiveComponent> Component;

  static UScriptStruct* StaticStruct();
};
