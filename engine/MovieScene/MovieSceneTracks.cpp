/*
 * Registers the concrete tracks and sections and evaluates them. Each track picks one section
 * through FindSectionAt, casts it to its own section type and lets that section's channels give
 * the value; overlapping sections are not blended.
 */
#include "MovieScene/MovieSceneTracks.h"

IMPLEMENT_ENGINE_CLASS(UMovieSceneFloatSection, "/Script/MovieSceneTracks",
                       "MovieSceneFloatSection", CLASS_None, nullptr)
IMPLEMENT_ENGINE_CLASS(UMovieSceneFloatTrack, "/Script/MovieSceneTracks", "MovieSceneFloatTrack",
                       CLASS_None, nullptr)
IMPLEMENT_ENGINE_CLASS(UMovieSceneIntegerSection, "/Script/MovieSceneTracks",
                       "MovieSceneIntegerSection", CLASS_None, nullptr)
IMPLEMENT_ENGINE_CLASS(UMovieSceneIntegerTrack, "/Script/MovieSceneTracks",
                       "MovieSceneIntegerTrack", CLASS_None, nullptr)
IMPLEMENT_ENGINE_CLASS(UMovieScene2DTransformSection, "/Script/UMG", "MovieScene2DTransformSection",
                       CLASS_None, nullptr)
IMPLEMENT_ENGINE_CLASS(UMovieScene2DTransformTrack, "/Script/UMG", "MovieScene2DTransformTrack",
                       CLASS_None, nullptr)

std::optional<float> UMovieSceneFloatTrack::Evaluate(double TimeInTicks) const {
  // The section is chosen before its type is checked, so one of another type yields nothing even
  // if a float section lies beneath it.
  const auto* Section = Cast<UMovieSceneFloatSection>(FindSectionAt(TimeInTicks));
  return Section ? Section->FloatCurve.Evaluate(TimeInTicks) : std::nullopt;
}

std::optional<int32> UMovieSceneIntegerTrack::Evaluate(double TimeInTicks) const {
  const auto* Section = Cast<UMovieSceneIntegerSection>(FindSectionAt(TimeInTicks));
  // Nothing also comes back when the section applies but its channel has neither keys nor a
  // default.
  return Section ? Section->IntegerCurve.Evaluate(TimeInTicks) : std::nullopt;
}

FMovieScene2DTransformValues UMovieScene2DTransformSection::Evaluate(double TimeInTicks) const {
  FMovieScene2DTransformValues Values;
  // Index 0 and 1 are the two axes. Each channel is evaluated by itself, so Translation[0] may
  // have a value while Translation[1] has none.
  for (int32 Axis = 0; Axis < 2; ++Axis) {
    Values.Translation[Axis] = Translation[Axis].Evaluate(TimeInTicks);
    Values.Scale[Axis] = Scale[Axis].Evaluate(TimeInTicks);
    Values.Shear[Axis] = Shear[Axis].Evaluate(TimeInTicks);
  }
  Values.Rotation = Rotation.Evaluate(TimeInTicks);
  return Values;
}

std::optional<FMovieScene2DTransformValues> UMovieScene2DTransformTrack::Evaluate(
    double TimeInTicks) const {
  const auto* Section = Cast<UMovieScene2DTransformSection>(FindSectionAt(TimeInTicks));
  // Nullopt here means no section; a section whose channels are all empty still returns a struct,
  // with every part unset.
  if (!Section) return std::nullopt;
  return Section->Evaluate(TimeInTicks);
}
