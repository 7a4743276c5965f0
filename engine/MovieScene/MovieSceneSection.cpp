/*
 * Gives each section two easing objects of its own at construction and reports them to the garbage
 * collector, since the easing settings hold them as raw pointers.
 */
#include "MovieScene/MovieSceneSection.h"
#include "CoreUObject/GarbageCollection.h"

IMPLEMENT_ENGINE_CLASS(UMovieSceneBuiltInEasingFunction, "/Script/MovieScene",
                       "MovieSceneBuiltInEasingFunction", CLASS_None, nullptr)
IMPLEMENT_ENGINE_CLASS(UMovieSceneSection, "/Script/MovieScene", "MovieSceneSection",
                       CLASS_Abstract, nullptr)

UMovieSceneSection::UMovieSceneSection() {
  // Of the section's own flags only RF_Transactional is passed on, so the easing objects are
  // transactional exactly when the section is at this point.
  const uint32 SubobjectFlags = RF_Public | RF_DefaultSubObject | (GetFlags() & RF_Transactional);
  Easing.EaseIn =
      NewObject<UMovieSceneBuiltInEasingFunction>(this, FName("EaseInFunction"), SubobjectFlags);
  Easing.EaseOut =
      NewObject<UMovieSceneBuiltInEasingFunction>(this, FName("EaseOutFunction"), SubobjectFlags);
}

void UMovieSceneSection::ReportNativeReferences(FReferenceCollector& Collector) {
  Collector.AddReferencedObject(Easing.EaseIn);
  Collector.AddReferencedObject(Easing.EaseOut);
  Super::ReportNativeReferences(Collector);
}
