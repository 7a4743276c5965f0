/*
 * Registers the abstract base class of sequences with the class system.
 */
#include "MovieScene/MovieSceneSequence.h"

IMPLEMENT_ENGINE_CLASS(UMovieSceneSequence, "/Script/MovieScene", "MovieSceneSequence",
                       CLASS_Abstract, nullptr)
