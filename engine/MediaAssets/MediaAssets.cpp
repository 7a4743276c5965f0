/*
 * Registers the media classes and keeps a player's state without decoding anything. OpenSource
 * asks the source for its address and stores it; a non-empty Url is what then lets Play and Pause
 * succeed, until Close clears it.
 */
#include "CoreUObject/Property.h"
#include "Engine/SceneTrace.h"
#include "MediaAssets/MediaPlayer.h"
#include "MediaAssets/MediaSoundComponent.h"
#include "MediaAssets/MediaSource.h"

IMPLEMENT_ENGINE_CLASS(UMediaSource, "/Script/MediaAssets", "MediaSource", CLASS_Abstract, "Engine")
IMPLEMENT_ENGINE_CLASS(UFileMediaSource, "/Script/MediaAssets", "FileMediaSource", CLASS_None,
                       "Engine")
IMPLEMENT_ENGINE_CLASS_WITH_NATIVES(UMediaPlayer, "/Script/MediaAssets", "MediaPlayer", CLASS_None,
                                    "Engine", &UMediaPlayer::RegisterNatives)
IMPLEMENT_ENGINE_CLASS_WITH_NATIVES(UMediaSoundComponent, "/Script/MediaAssets",
                                    "MediaSoundComponent", CLASS_None, "Engine",
                                    &UMediaSoundComponent::RegisterNatives)

std::string UFileMediaSource::GetUrl() const {
  return FilePath.empty() ? std::string() : "file://" + FilePath;
}

void UMediaPlayer::RegisterNatives(UClass* Class) {
  // Reflected so that the collector clears it when the source goes.
  Class->AddProperty(new FObjectProperty(
      FName("Source"), CPF_None, STRUCT_OFFSET(UMediaPlayer, Source), UMediaSource::StaticClass()));
}

bool UMediaPlayer::OpenSource(UMediaSource* MediaSource) {
  if (!IsValid(MediaSource)) return false;
  const std::string NewUrl = MediaSource->GetUrl();
  // Both checks come before the first assignment, so a failed open leaves the earlier source and
  // its playing state as they were.
  if (NewUrl.empty()) return false;
  Source = MediaSource;
  Url = NewUrl;
  // Opening the same source again is not skipped: it resets bPlaying from PlayOnOpen and counts
  // once more.
  bPlaying = PlayOnOpen;
  ++OpenCount;
  RecordSceneChange(EChangeKind::MediaOpen, this, MediaSource->GetPathName());
  return true;
}

void UMediaPlayer::Close() {
  // OpenCount is kept, as it counts opens over the player's life.
  Source = nullptr;
  Url.clear();
  bPlaying = false;
}

bool UMediaPlayer::Play() {
  if (!IsOpen()) return false;
  bPlaying = true;
  return true;
}

bool UMediaPlayer::Pause() {
  if (!IsOpen()) return false;
  bPlaying = false;
  return true;
}

void UMediaSoundComponent::RegisterNatives(UClass* Class) {
  Class->AddProperty(new FObjectProperty(FName("MediaPlayer"), CPF_Edit,
                                         STRUCT_OFFSET(UMediaSoundComponent, MediaPlayer),
                                         UMediaPlayer::StaticClass()));
}
