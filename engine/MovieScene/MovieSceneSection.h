#pragma once
// UMovieSceneSection: a span of a track with its keys; the base of every section type.

#include "MovieScene/MovieSceneSignedObject.h"

// The easing curve of a section's blend in or out; the default one that each section owns.
class UMovieSceneBuiltInEasingFunction : public UObject {
  DECLARE_ENGINE_CLASS(UMovieSceneBuiltInEasingFunction, UObject)
};

// How a section blends in and out. Durations are in ticks; a section with none (the default,
// and all that the animations here use) applies at full weight over its whole range, which is
// how sections are evaluated here.
struct FMovieSceneEasingSettings {
  int32 AutoEaseInDuration = 0;
  int32 AutoEaseOutDuration = 0;
  UObject* EaseIn = nullptr;
  UObject* EaseOut = nullptr;
  bool bManualEaseIn = false;
  int32 ManualEaseInDuration = 0;
  bool bManualEaseOut = false;
  int32 ManualEaseOutDuration = 0;
};

class UMovieSceneSection : public UMovieSceneSignedObject {
  DECLARE_ENGINE_CLASS(UMovieSceneSection, UMovieSceneSignedObject)
 public:
  void ReportNativeReferences(FReferenceCollector& Collector) override;
  // Creates the section's own easing functions "EaseInFunction" and "EaseOutFunction".
  UMovieSceneSection();

  void SetRange(const FFrameNumberRange& Range) { SectionRange = Range; }
  const FFrameNumberRange& GetRange() const { return SectionRange; }
  bool ContainsTime(double TimeInTicks) const {
    return RangeContainsTime(SectionRange, TimeInTicks);
  }

  // Open at both ends until set: the section then covers all time.
  FFrameNumberRange SectionRange;
  FMovieSceneEasingSettings Easing;
};
