/*
 * Builds the splash fade in code as a movie scene with one float track, one section and four
 * opacity keys. The scene, its binding and the widget binding share one Guid, which is how the
 * track reaches the picture named immagine01.
 */
#include "asset_data/blueprint/avvio/avvio_widget_intro.h"

#include "MovieScene/MovieScene.h"
#include "MovieScene/MovieSceneTracks.h"
#include "Shared/Runtime/WidgetTreeData.h"
#include "UMG/Image.h"
#include "UMG/WidgetAnimation.h"

namespace {
// Fixed identities of the animation's parts; the binding Guid names the animated image.
constexpr FGuid BindingGuid{0x6A1F2C01, 0x4B7E9D12, 0x8C3A5E23, 0x1D9F0B34};
constexpr FGuid MovieSceneSignature{0x7B2E3D45, 0x5C8FAE56, 0x9D4B6F67, 0x2EA01C78};
constexpr FGuid TrackSignature{0x8C3F4E89, 0x6D90BF9A, 0xAE5C70AB, 0x3FB12DBC};
constexpr FGuid SectionSignature{0x9D405FCD, 0x7EA1C0DE, 0xBF6D81EF, 0x40C23EF0};
constexpr FGuid AnimationSignature{0xAE5160F1, 0x8FB2D102, 0xC07E9213, 0x51D34F24};

constexpr int32 TicksPerSecond = 60000;
// Three seconds at 60000 ticks each: tick 180000.
constexpr int32 FadeEndTick = 3 * TicksPerSecond;
}  // namespace

void BuildIntroFade(UWidgetAnimation& Animation) {
  auto* Scene = NewObject<UMovieScene>(&Animation, FName("dissolvenza"), TemplateObjectFlags);
  // Leaves without assigning a scene, so IsPlayableIntro can report it and the menu appears
  // without a fade.
  if (!Scene) return;
  Scene->Possessables.push_back({BindingGuid, "immagine01", UImage::StaticClass(), {}, {}});
  FMovieSceneBinding Binding{BindingGuid, "DB_LandingPageLogo", {}};
  Binding.Tracks.reserve(1);

  auto* Track =
      NewObject<UMovieSceneFloatTrack>(Scene, FName("MovieSceneFloatTrack_0"), TemplateObjectFlags);
  auto* Section = Track ? NewObject<UMovieSceneFloatSection>(
                              Track, FName("MovieSceneFloatSection_0"), TemplateObjectFlags)
                        : nullptr;
  // If either object is missing, the scene is still completed without a track; it then runs its
  // length with the picture's opacity unchanged.
  if (Track && Section) {
    Track->SetPropertyNameAndPath(FName("RenderOpacity"), "RenderOpacity");
    Section->Easing.EaseIn = StaticFindObjectFast(nullptr, Section, FName("EaseInFunction"));
    Section->Easing.EaseOut = StaticFindObjectFast(nullptr, Section, FName("EaseOutFunction"));
    FMovieSceneFloatChannel& Curve = Section->FloatCurve;
    // Puts keys at ticks 0, 60000, 120000 and 180000, one for each of the four values below.
    for (int32 Second = 0; Second <= 3; ++Second) {
      Curve.Times.push_back(FFrameNumber(Second * TicksPerSecond));
    }
    Curve.Values.assign(4, FMovieSceneFloatValue());
    // Only the middle keys are raised to 1, giving 0, 1, 1, 0. Times and Values must stay equal in
    // length.
    Curve.Values[1].Value = 1.0f;
    Curve.Values[2].Value = 1.0f;
    Section->SetRange(FFrameNumberRange::Inclusive(FFrameNumber(0), FFrameNumber(FadeEndTick)));
    Section->Signature = SectionSignature;
    Track->AddSection(*Section);
    Track->Signature = TrackSignature;
    Binding.Tracks.push_back(Track);
  }
  Scene->ObjectBindings.push_back(Binding);
  // The upper bound is exclusive here, unlike the section's inclusive range, so one extra tick
  // keeps the last key at 180000 inside playback.
  Scene->PlaybackRange = FFrameNumberRange(FFrameNumber(0), FFrameNumber(FadeEndTick + 1));
  Scene->DisplayRate.Numerator = 20;
  Scene->Signature = MovieSceneSignature;
  Animation.MovieScene = Scene;

  FWidgetAnimationBinding WidgetBinding;
  WidgetBinding.WidgetName = FName("immagine01");
  WidgetBinding.AnimationGuid = BindingGuid;
  Animation.AnimationBindings = {WidgetBinding};
  Animation.DisplayLabel = "dissolvenza";
  // Keeps the last value after the end, so the splash stays transparent instead of jumping back to
  // its original opacity.
  Animation.DefaultCompletionMode = EMovieSceneCompletionMode::KeepState;
  Animation.Signature = AnimationSignature;
}

bool IsPlayableIntro(const UWidgetAnimation* Animation) {
  return IsValid(Animation) && IsValid(Animation->MovieScene);
}
