#pragma once
// The base of the sequencer's data objects: each carries a signature Guid of its content.

#include "MovieScene/MovieSceneTypes.h"

class UMovieSceneSignedObject : public UObject {
  DECLARE_ENGINE_CLASS(UMovieSceneSignedObject, UObject)
 public:
  FGuid Signature;
};
