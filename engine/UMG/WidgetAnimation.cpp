/*
 * Resolves the bindings of a widget animation to live objects and converts its playback range from
 * ticks to seconds.
 */
#include "UMG/WidgetAnimation.h"

#include "CoreUObject/GarbageCollection.h"
#include "MovieScene/MovieScene.h"
#include "UMG/UserWidget.h"
#include "UMG/WidgetTree.h"

IMPLEMENT_ENGINE_CLASS(UWidgetAnimation, "/Script/UMG", "WidgetAnimation", CLASS_None, nullptr)

UObject* FWidgetAnimationBinding::FindRuntimeObject(UUserWidget& UserWidget) const {
  // Tested first, so a root binding resolves even when the widget has no tree, and its names are
  // ignored.
  if (bIsRootWidget) return &UserWidget;
  if (!SlotWidgetName.IsNone() || !IsValid(UserWidget.WidgetTree)) return nullptr;
  return UserWidget.WidgetTree->FindWidget(WidgetName);
}

namespace {
float TickToSeconds(const UMovieScene* MovieScene, bool bLast) {
  if (!MovieScene) return 0;
  int32 First = 0, Last = 0;
  // A range without discrete ends gives 0, just as a missing movie scene does.
  if (!GetDiscreteRangeEnds(MovieScene->GetPlaybackRange(), First, Last)) return 0;
  // At 1000 ticks per second, a last tick of 1999 gives 1.999 seconds.
  return float(MovieScene->GetTickResolution().AsSeconds(bLast ? Last : First));
}
}  // namespace

float UWidgetAnimation::GetStartTime() const {
  return TickToSeconds(MovieScene, false);
}
float UWidgetAnimation::GetEndTime() const {
  return TickToSeconds(MovieScene, true);
}

void UWidgetAnimation::ReportNativeReferences(FReferenceCollector& Collector) {
  Collector.AddReferencedObject(MovieScene);
  Super::ReportNativeReferences(Collector);
}
