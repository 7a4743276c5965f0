#pragma once
// A test object that records the scene pointer events of the components it watches, as
// "over NAME", "out NAME" and "click NAME", through the reflected delegates the engine raises.

#include <string>

#include "CoreUObject/Object.h"
#include "Engine/ActorComponent.h"

class UPointerRecorder : public UObject {
  DECLARE_ENGINE_CLASS(UPointerRecorder, UObject)
 public:
  void Watch(UPrimitiveComponent* Component);
  TArray<std::string> Events;
};
