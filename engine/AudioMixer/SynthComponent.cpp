#include "AudioMixer/SynthComponent.h"

#include "Engine/SceneTrace.h"

IMPLEMENT_ENGINE_CLASS(USynthComponent, "/Script/AudioMixer", "SynthComponent", CLASS_Abstract,
                       "Engine")

void USynthComponent::Start() {
  // Starting a playing synth restarts it; the trace shows each start.
  bIsSynthPlaying = true;
  RecordSceneChange(EChangeKind::SoundPlay, this);
}

void USynthComponent::Stop() {
  if (!bIsSynthPlaying) return;
  bIsSynthPlaying = false;
  RecordSceneChange(EChangeKind::SoundStop, this);
}
