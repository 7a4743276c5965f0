/*
 * Keeps the playback clock of a placed sound; no audio is produced here. Play sets the clock,
 * TickComponent advances it and ends or wraps the sound, and Stop and SetSound cut it short.
 * Starts and stops are also recorded as scene changes.
 */
#include "Engine/AudioComponent.h"

#include <fmt/format.h>

#include <cmath>

#include "CoreUObject/Property.h"
#include "Engine/Assets.h"
#include "Engine/SceneTrace.h"

IMPLEMENT_ENGINE_CLASS_WITH_NATIVES(UAudioComponent, "/Script/Engine", "AudioComponent", CLASS_None,
                                    "Engine", &UAudioComponent::RegisterNatives)

void UAudioComponent::RegisterNatives(UClass* Class) {
  Class->AddProperty(new FObjectProperty(
      FName("Sound"), CPF_Edit, STRUCT_OFFSET(UAudioComponent, Sound), USoundBase::StaticClass()));
}

UAudioComponent::UAudioComponent() {
  bCanEverTick = true;
}

void UAudioComponent::Play(float StartTime) {
  if (!IsValid(Sound)) {
    bIsPlaying = false;
    return;
  }
  bIsPlaying = true;
  PlaybackTime = StartTime > 0 ? StartTime : 0.0f;
  // Recorded before the check below, so a start past the end still leaves a start followed by a
  // stop.
  RecordSceneChange(EChangeKind::SoundPlay, this,
                    fmt::format("{} from {:g} s", Sound->GetName(), PlaybackTime));
  // A start past the end finishes at once.
  if (!Sound->bLooping && PlaybackTime >= Sound->Duration) TickComponent(0);
}

void UAudioComponent::Stop() {
  if (!bIsPlaying) return;
  bIsPlaying = false;
  RecordSceneChange(EChangeKind::SoundStop, this);
}

void UAudioComponent::SetSound(USoundBase* NewSound) {
  if (NewSound == Sound) return;
  // Stops while Sound is still the old one; the new sound stays silent until Play is called.
  Stop();
  Sound = NewSound;
}

void UAudioComponent::TickComponent(float DeltaTime) {
  if (!bIsPlaying) return;
  if (!IsValid(Sound)) {
    bIsPlaying = false;
    return;
  }
  PlaybackTime += DeltaTime;
  if (Sound->bLooping) {
    // With a 2 s loop, 5.5 s becomes 1.5 s. The guard avoids fmod by zero, which gives NaN.
    if (Sound->Duration > 0) PlaybackTime = std::fmod(PlaybackTime, Sound->Duration);
    return;
  }
  // Frame times summed in single precision fall a hair short of whole seconds.
  if (PlaybackTime >= Sound->Duration - 1e-5f) {
    bIsPlaying = false;
    RecordSceneChange(EChangeKind::SoundStop, this, "finished");
  }
}
