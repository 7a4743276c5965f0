#pragma once
// A sound placed in the scene. Play starts the sound at a time into it; a sound that is not
// looping ends by itself when its duration (from the catalogue) has passed.

#include "Engine/ActorComponent.h"

class USoundBase;

class UAudioComponent : public USceneComponent {
  DECLARE_ENGINE_CLASS(UAudioComponent, USceneComponent)
 public:
  UAudioComponent();
  static void RegisterNatives(UClass* Class);
  // Starts (or restarts) the sound at StartTime seconds; without a sound nothing plays.
  void Play(float StartTime = 0.0f);
  void Stop();
  bool IsPlaying() const { return bIsPlaying; }
  // Seconds into the sound while it plays.
  float GetPlaybackTime() const { return PlaybackTime; }
  void SetSound(USoundBase* NewSound);
  void TickComponent(float DeltaTime) override;

  USoundBase* Sound = nullptr;

 private:
  bool bIsPlaying = false;
  float PlaybackTime = 0;
};
