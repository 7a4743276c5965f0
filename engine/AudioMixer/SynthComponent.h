#pragma once
// A component that generates its sound itself; Start and Stop switch it.

#include "Engine/ActorComponent.h"

class USynthComponent : public USceneComponent {
  DECLARE_ENGINE_CLASS(USynthComponent, USceneComponent)
 public:
  void Start();
  void Stop();
  bool IsPlaying() const { return bIsSynthPlaying; }

 private:
  bool bIsSynthPlaying = false;
};
