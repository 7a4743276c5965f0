#pragma once
// UWidgetAnimation: a movie scene whose bound objects are widgets of a user widget, found by
// name in the widget's own tree when it plays.

#include <string>

#include "MovieScene/MovieScene.h"
#include "MovieScene/MovieSceneSequence.h"

class UUserWidget;

// Ties a movie-scene binding (by Guid) to the widget of a name.
struct FWidgetAnimationBinding {
  FName WidgetName;
  FName SlotWidgetName;
  FGuid AnimationGuid;
  bool bIsRootWidget = false;

  // What the binding animates in the user widget: the user widget itself for a root binding,
  // otherwise the widget of that name in its tree; null when there is none. A binding to a
  // widget's slot (SlotWidgetName set) resolves to nothing: no animation here animates slots.
  UObject* FindRuntimeObject(UUserWidget& UserWidget) const;
};

class UWidgetAnimation : public UMovieSceneSequence {
  DECLARE_ENGINE_CLASS(UWidgetAnimation, UMovieSceneSequence)
 public:
  void ReportNativeReferences(FReferenceCollector& Collector) override;
  UMovieScene* GetMovieScene() const override { return MovieScene; }
  // Seconds of the first and the last tick of the playback range (0 without a movie scene).
  float GetStartTime() const;
  float GetEndTime() const;

  UMovieScene* MovieScene = nullptr;
  TArray<FWidgetAnimationBinding> AnimationBindings;
  std::string DisplayLabel;
};
