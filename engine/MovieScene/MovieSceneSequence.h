#pragma once
// UMovieSceneSequence: something that plays a movie scene (a widget animation, for one).

#include "MovieScene/MovieSceneSignedObject.h"

class UMovieScene;

// What happens to the animated values when playback ends.
enum class EMovieSceneCompletionMode : uint8 {
  KeepState = 0,     // they stay as the last evaluation left them
  RestoreState = 1,  // they return to what they were before the sequence first animated them
};

class UMovieSceneSequence : public UMovieSceneSignedObject {
  DECLARE_ENGINE_CLASS(UMovieSceneSequence, UMovieSceneSignedObject)
 public:
  virtual UMovieScene* GetMovieScene() const { return nullptr; }

  EMovieSceneCompletionMode DefaultCompletionMode = EMovieSceneCompletionMode::RestoreState;
};
