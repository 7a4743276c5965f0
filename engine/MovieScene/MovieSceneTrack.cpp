/*
 * Registers the track base classes and manages a property track's section list: adding, choosing
 * the one for a given time, and reporting them to the collector.
 */
#include "MovieScene/MovieSceneTrack.h"
#include "CoreUObject/GarbageCollection.h"
#include "MovieScene/MovieSceneSection.h"

#include <algorithm>

IMPLEMENT_ENGINE_CLASS(UMovieSceneTrack, "/Script/MovieScene", "MovieSceneTrack", CLASS_Abstract,
                       nullptr)
IMPLEMENT_ENGINE_CLASS(UMovieScenePropertyTrack, "/Script/MovieSceneTracks",
                       "MovieScenePropertyTrack", CLASS_Abstract, nullptr)

const TArray<UMovieSceneSection*>& UMovieSceneTrack::GetAllSections() const {
  // Static because a reference is returned: the empty list must outlive the call.
  static const TArray<UMovieSceneSection*> None;
  return None;
}

void UMovieScenePropertyTrack::SetPropertyNameAndPath(FName InPropertyName,
                                                      const std::string& InPropertyPath) {
  PropertyName = InPropertyName;
  PropertyPath = InPropertyPath;
}

void UMovieScenePropertyTrack::AddSection(UMovieSceneSection& Section) {
  // Compares addresses, so two distinct sections with equal content are both kept.
  if (std::find(Sections.begin(), Sections.end(), &Section) == Sections.end()) {
    Sections.push_back(&Section);
  }
}

UMovieSceneSection* UMovieScenePropertyTrack::FindSectionAt(double TimeInTicks) const {
  // Searched from the back so that later sections win overlaps: with ranges 0 to 100 and then 50
  // to 150, time 75 gives the second. Invalid entries are passed over.
  for (auto It = Sections.rbegin(); It != Sections.rend(); ++It) {
    if (IsValid(*It) && (*It)->ContainsTime(TimeInTicks)) return *It;
  }
  return nullptr;
}

void UMovieScenePropertyTrack::ReportNativeReferences(FReferenceCollector& Collector) {
  Collector.AddReferencedList(Sections);
  Super::ReportNativeReferences(Collector);
}
