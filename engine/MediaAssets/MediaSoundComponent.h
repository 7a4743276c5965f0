#pragma once
// The sound of a media player, placed in the scene.

#include "AudioMixer/SynthComponent.h"

class UMediaPlayer;

class UMediaSoundComponent : public USynthComponent {
  DECLARE_ENGINE_CLASS(UMediaSoundComponent, USynthComponent)
 public:
  static void RegisterNatives(UClass* Class);
  // Null is allowed: the component then has nothing to play.
  void SetMediaPlayer(UMediaPlayer* NewMediaPlayer) { MediaPlayer = NewMediaPlayer; }
  UMediaPlayer* GetMediaPlayer() const { return MediaPlayer; }

  UMediaPlayer* MediaPlayer = nullptr;
};
