/*
 * Finds a movie scene's possessables and bindings by Guid, and reports the bound tracks to the
 * garbage collector. Both lookups share one linear search.
 */
#include "MovieScene/MovieScene.h"
#include "CoreUObject/GarbageCollection.h"
#include "MovieScene/MovieSceneTrack.h"

#include <algorithm>

IMPLEMENT_ENGINE_CLASS(UMovieSceneSignedObject, "/Script/MovieScene", "MovieSceneSignedObject",
                       CLASS_None, nullptr)
IMPLEMENT_ENGINE_CLASS(UMovieScene, "/Script/MovieScene", "MovieScene", CLASS_None, nullptr)

namespace {
// Content code finds the frame structs by name in /Script/CoreUObject, so they exist from the
// start, as the engine's own loader would have registered them.
const bool GFrameStructsRegistered =
    (FFrameNumber::StaticStruct(), FFrameRate::StaticStruct(), true);

// Key selects the Guid member to compare, so one search serves both structs. The first match wins
// if Guids repeat. The result points into the array, so adding or removing items can invalidate
// it.
template <typename TItem, typename TKey>
TItem* FindByGuid(TArray<TItem>& Items, const FGuid& Guid, TKey TItem::*Key) {
  auto It = std::find_if(Items.begin(), Items.end(),
                         [&](const TItem& Item) { return Item.*Key == Guid; });
  return It == Items.end() ? nullptr : &*It;
}
}  // namespace

FMovieScenePossessable* UMovieScene::FindPossessable(const FGuid& Guid) {
  return FindByGuid(Possessables, Guid, &FMovieScenePossessable::Guid);
}

FMovieSceneBinding* UMovieScene::FindBinding(const FGuid& Guid) {
  return FindByGuid(ObjectBindings, Guid, &FMovieSceneBinding::ObjectGuid);
}

const FMovieSceneBinding* UMovieScene::FindBinding(const FGuid& Guid) const {
  // The cast only reuses the other overload, which changes nothing; the result is const again for
  // the caller.
  return const_cast<UMovieScene*>(this)->FindBinding(Guid);
}

void UMovieScene::ReportNativeReferences(FReferenceCollector& Collector) {
  // The tracks sit in arrays nested inside plain structs, so each binding's list is reported by
  // hand.
  for (FMovieSceneBinding& Binding : ObjectBindings) Collector.AddReferencedList(Binding.Tracks);
  Super::ReportNativeReferences(Collector);
}
