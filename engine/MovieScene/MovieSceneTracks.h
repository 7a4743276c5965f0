#pragma once
// The property tracks and sections that widget animations use: float (render opacity and other
// float properties), integer (a switcher's index and other integer properties) and the widget's
// 2D render transform.

#include <optional>

#include "MovieScene/MovieSceneChannels.h"
#include "MovieScene/MovieSceneTrack.h"

class UMovieSceneFloatSection : public UMovieSceneSection {
  DECLARE_ENGINE_CLASS(UMovieSceneFloatSection, UMovieSceneSection)
 public:
  FMovieSceneFloatChannel FloatCurve;
};

class UMovieSceneFloatTrack : public UMovieScenePropertyTrack {
  DECLARE_ENGINE_CLASS(UMovieSceneFloatTrack, UMovieScenePropertyTrack)
 public:
  // The value at the time, or nothing when no section (or no key) applies.
  std::optional<float> Evaluate(double TimeInTicks) const;
};

class UMovieSceneIntegerSection : public UMovieSceneSection {
  DECLARE_ENGINE_CLASS(UMovieSceneIntegerSection, UMovieSceneSection)
 public:
  FMovieSceneIntegerChannel IntegerCurve;
};

class UMovieSceneIntegerTrack : public UMovieScenePropertyTrack {
  DECLARE_ENGINE_CLASS(UMovieSceneIntegerTrack, UMovieScenePropertyTrack)
 public:
  std::optional<int32> Evaluate(double TimeInTicks) const;
};

// The parts of a 2D transform at a time; a part whose channel has no value is left as it was.
struct FMovieScene2DTransformValues {
  std::optional<float> Translation[2];
  std::optional<float> Rotation;
  std::optional<float> Scale[2];
  std::optional<float> Shear[2];
};

class UMovieScene2DTransformSection : public UMovieSceneSection {
  DECLARE_ENGINE_CLASS(UMovieScene2DTransformSection, UMovieSceneSection)
 public:
  FMovieScene2DTransformValues Evaluate(double TimeInTicks) const;

  FMovieSceneFloatChannel Translation[2];
  FMovieSceneFloatChannel Rotation;  // degrees
  FMovieSceneFloatChannel Scale[2];
  FMovieSceneFloatChannel Shear[2];
};

class UMovieScene2DTransformTrack : public UMovieScenePropertyTrack {
  DECLARE_ENGINE_CLASS(UMovieScene2DTransformTrack, UMovieScenePropertyTrack)
 public:
  // Nothing when no section applies at the time.
  std::optional<FMovieScene2DTransformValues> Evaluate(double TimeInTicks) const;
};
