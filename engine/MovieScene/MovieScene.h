#pragma once
// UMovieScene: the animated objects of a sequence (possessables), the tracks bound to each of
// them, and the playback range with its tick resolution and display rate.

#include <string>

#include "MovieScene/MovieSceneSignedObject.h"

class UMovieSceneTrack;

// An object that the sequence animates but does not own, found by name when it plays.
struct FMovieScenePossessable {
  FGuid Guid;
  std::string Name;
  UClass* PossessedObjectClass = nullptr;
  FGuid ParentGuid;
  TArray<FName> Tags;
};

// The tracks that animate one bound object.
struct FMovieSceneBinding {
  FGuid ObjectGuid;
  std::string BindingName;  // display name only
  TArray<UMovieSceneTrack*> Tracks;
};

class UMovieScene : public UMovieSceneSignedObject {
  DECLARE_ENGINE_CLASS(UMovieScene, UMovieSceneSignedObject)
 public:
  void ReportNativeReferences(FReferenceCollector& Collector) override;
  FMovieScenePossessable* FindPossessable(const FGuid& Guid);
  const FMovieSceneBinding* FindBinding(const FGuid& Guid) const;
  FMovieSceneBinding* FindBinding(const FGuid& Guid);
  const FFrameNumberRange& GetPlaybackRange() const { return PlaybackRange; }
  FFrameRate GetTickResolution() const { return TickResolution; }
  FFrameRate GetDisplayRate() const { return DisplayRate; }

  TArray<FMovieScenePossessable> Possessables;
  TArray<FMovieSceneBinding> ObjectBindings;
  // In ticks of the tick resolution.
  FFrameNumberRange PlaybackRange{FFrameNumber(0), FFrameNumber(0)};
  FFrameRate DisplayRate{30, 1};
  FFrameRate TickResolution{60000, 1};
};
