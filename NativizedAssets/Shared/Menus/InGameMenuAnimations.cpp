/*
 * Builds the movie scene data of the menu's two slides from one routine and two rows of differing
 * values. BuildMenuSlide creates the scene, registers both widgets under fixed identities, then
 * adds a transform track for the container and an integer track for the switcher. Each track goes
 * through MakeTrack, key filling and FinishTrack. The object bindings have to exist before
 * FinishTrack runs, since it hangs the track on the one found by identity.
 */
#include "Shared/Menus/InGameMenuAnimations.h"

#include <initializer_list>
#include <utility>

#include "MovieScene/MovieScene.h"
#include "MovieScene/MovieSceneTracks.h"
#include "Shared/Runtime/WidgetTreeData.h"
#include "UMG/Overlay.h"
#include "UMG/WidgetAnimation.h"
#include "UMG/WidgetSwitcher.h"

namespace {

// The two animated widgets; both animations (and both menus) use the same identities.
constexpr FGuid MenuContainerGuid{0x3E8A41C2, 0x4F1B9D07, 0xA2C65E18, 0x7D0B93F4};
// One identity links three entries in BuildMenuSlide: the possessable, the object binding that
// holds the track, and the animation binding that names the widget. All three must agree, or the
// track reaches no widget.
constexpr FGuid MainSwitcherGuid{0x5B2D7E93, 0x46C0A81F, 0x9E347B25, 0x1FA8C6D0};

constexpr int32 SlideEndTick = 15000;  // 0.25 s at 60000 ticks per second
constexpr float OffScreenX = -640;     // the menu column's width, left of the screen

// Fixed signatures of one animation's parts.
struct FSlideSignatures {
  // Both rows fill these by position, so the field order decides which signature each part gets.
  FGuid MovieScene;
  FGuid TransformTrack;
  FGuid TransformSection;
  FGuid IndexTrack;
  FGuid IndexSection;
  FGuid Animation;
};

// What tells the two animations apart.
struct FMenuSlideRow {
  const char* Name;  // of the movie scene, and the display label
  float SlideFromX;
  float SlideToX;
  // Also fixes the playback range, which runs to this tick plus one.
  int32 IndexSectionEnd;                 // inclusive
  std::pair<int32, int32> IndexKeys[2];  // tick -> switcher index
  FSlideSignatures Signatures;
};

// Both index keys hold 1, so the switcher stays on the same page for the whole slide.
const FMenuSlideRow OpenMenuRow{
    .Name = "OpenMenu",
    .SlideFromX = OffScreenX,
    .SlideToX = 0,
    .IndexSectionEnd = SlideEndTick,
    .IndexKeys = {{0, 1}, {SlideEndTick, 1}},
    .Signatures = {{0x0A1E5C31, 0x4D92B7E0, 0x8F3A6C15, 0x2B7D90E4},
                   {0x1B2F6D42, 0x5EA3C8F1, 0x904B7D26, 0x3C8EA1F5},
                   {0x2C307E53, 0x6FB4D902, 0xA15C8E37, 0x4D9FB206},
                   {0x3D418F64, 0x70C5EA13, 0xB26D9F48, 0x5EA0C317},
                   {0x4E52A075, 0x81D6FB24, 0xC37EA059, 0x6FB1D428},
                   {0x5F63B186, 0x92E70C35, 0xD48FB16A, 0x70C2E539}},
};

// Its slide ends at 15000 like the opening one, its switcher key at 18000 and its range at 21000.
const FMenuSlideRow CloseMenuRow{
    .Name = "CloseMenu",
    .SlideFromX = 0,
    .SlideToX = OffScreenX,
    .IndexSectionEnd = 21000,
    .IndexKeys = {{0, 1}, {18000, 0}},
    .Signatures = {{0x6074C297, 0xA3F81D46, 0xE590C27B, 0x81D3F64A},
                   {0x7185D3A8, 0xB4092E57, 0xF6A1D38C, 0x92E4075B},
                   {0x8296E4B9, 0xC51A3F68, 0x07B2E49D, 0xA3F5186C},
                   {0x93A7F5CA, 0xD62B4079, 0x18C3F5AE, 0xB406297D},
                   {0xA4B806DB, 0xE73C518A, 0x29D406BF, 0xC5173A8E},
                   {0xB5C917EC, 0xF84D629B, 0x3AE517C0, 0xD6284B9F}},
};

// Appends to two parallel arrays without clearing them, so the channel has to start empty and the
// keys have to come in rising tick order.
void SetKeys(FMovieSceneFloatChannel& Channel,
             std::initializer_list<std::pair<int32, float>> Keys) {
  Channel.Times.reserve(Keys.size());
  Channel.Values.reserve(Keys.size());
  for (const auto& [Tick, Value] : Keys) {
    Channel.Times.push_back(FFrameNumber(Tick));
    Channel.Values.push_back(FMovieSceneFloatValue(Value));
  }
}

// The section is created inside the track but not yet added to it; FinishTrack does that. Either
// pointer can be null, so the caller tests both.
template <typename TTrack, typename TSection>
std::pair<TTrack*, TSection*> MakeTrack(UMovieScene& Scene, const char* TrackName,
                                        const char* SectionName, const char* Property) {
  auto* Track = NewObject<TTrack>(&Scene, FName(TrackName), TemplateObjectFlags);
  if (!Track) return {nullptr, nullptr};
  Track->SetPropertyNameAndPath(FName(Property), Property);
  auto* Section = NewObject<TSection>(Track, FName(SectionName), TemplateObjectFlags);
  if (Section) {
    Section->Easing.EaseIn = StaticFindObjectFast(nullptr, Section, FName("EaseInFunction"));
    Section->Easing.EaseOut = StaticFindObjectFast(nullptr, Section, FName("EaseOutFunction"));
  }
  return {Track, Section};
}

template <typename TTrack, typename TSection>
void FinishTrack(TTrack& Track, TSection& Section, int32 SectionEnd, const FGuid& SectionSignature,
                 const FGuid& TrackSignature, FMovieSceneBinding* Binding) {
  Section.SetRange(FFrameNumberRange::Inclusive(FFrameNumber(0), FFrameNumber(SectionEnd)));
  Section.Signature = SectionSignature;
  Track.AddSection(Section);
  Track.Signature = TrackSignature;
  if (Binding) Binding->Tracks.push_back(&Track);
}

void BuildMenuSlide(UWidgetAnimation& Animation, const FMenuSlideRow& Row) {
  auto* Scene = NewObject<UMovieScene>(&Animation, FName(Row.Name), TemplateObjectFlags);
  if (!Scene) return;
  Scene->Possessables = {
      {MenuContainerGuid, "MenuContainer", UOverlay::StaticClass(), {}, {}},
      {MainSwitcherGuid, "MainSwitcher", UWidgetSwitcher::StaticClass(), {}, {}},
  };
  Scene->ObjectBindings = {{MenuContainerGuid, "MenuContainer", {}},
                           {MainSwitcherGuid, "MainSwitcher", {}}};
  // Each binding receives one track at most: the container the transform, the switcher the index.
  for (FMovieSceneBinding& Binding : Scene->ObjectBindings) Binding.Tracks.reserve(1);
  const FSlideSignatures& Signatures = Row.Signatures;

  auto [Transform, Slide] = MakeTrack<UMovieScene2DTransformTrack, UMovieScene2DTransformSection>(
      *Scene, "MovieScene2DTransformTrack_0", "MovieScene2DTransformSection_0", "RenderTransform");
  if (Transform && Slide) {
    // Only the horizontal translation moves; the single keys below hold the other channels at
    // identity, with scale 1 and the rest 0.
    SetKeys(Slide->Translation[0], {{0, Row.SlideFromX}, {SlideEndTick, Row.SlideToX}});
    SetKeys(Slide->Translation[1], {{0, 0}});
    SetKeys(Slide->Rotation, {{0, 0}});
    SetKeys(Slide->Scale[0], {{0, 1}});
    SetKeys(Slide->Scale[1], {{0, 1}});
    SetKeys(Slide->Shear[0], {{0, 0}});
    SetKeys(Slide->Shear[1], {{0, 0}});
    FinishTrack(*Transform, *Slide, SlideEndTick, Signatures.TransformSection,
                Signatures.TransformTrack, Scene->FindBinding(MenuContainerGuid));
  }

  auto [Index, Switch] = MakeTrack<UMovieSceneIntegerTrack, UMovieSceneIntegerSection>(
      *Scene, "MovieSceneIntegerTrack_0", "MovieSceneIntegerSection_0", "ActiveWidgetIndex");
  if (Index && Switch) {
    // In CloseMenu the index turns from 1 to 0 at tick 18000, 3000 ticks after the slide has
    // ended, so the page changes off screen.
    for (const auto& [Tick, Value] : Row.IndexKeys) {
      Switch->IntegerCurve.Times.push_back(FFrameNumber(Tick));
      Switch->IntegerCurve.Values.push_back(Value);
    }
    FinishTrack(*Index, *Switch, Row.IndexSectionEnd, Signatures.IndexSection,
                Signatures.IndexTrack, Scene->FindBinding(MainSwitcherGuid));
  }

  // The upper bound is exclusive, unlike the sections' inclusive end, hence the plus one: 0 to
  // 15001 for OpenMenu, 0 to 21001 for CloseMenu.
  Scene->PlaybackRange = FFrameNumberRange(FFrameNumber(0), FFrameNumber(Row.IndexSectionEnd + 1));
  // At 60000 ticks per second one display frame is 3000 ticks, which puts 15000, 18000 and 21000
  // on frames 5, 6 and 7.
  Scene->DisplayRate = FFrameRate(20, 1);
  Scene->Signature = Signatures.MovieScene;
  Animation.MovieScene = Scene;

  Animation.AnimationBindings = {{FName("MenuContainer"), NAME_None, MenuContainerGuid, false},
                                 {FName("MainSwitcher"), NAME_None, MainSwitcherGuid, false}};
  Animation.DisplayLabel = Row.Name;
  // KeepState leaves the last values in place when playback ends, so a closed menu stays at -640
  // instead of jumping back.
  Animation.DefaultCompletionMode = EMovieSceneCompletionMode::KeepState;
  Animation.Signature = Signatures.Animation;
}

}  // namespace

void BuildOpenMenu(UWidgetAnimation& Animation) {
  BuildMenuSlide(Animation, OpenMenuRow);
}

void BuildCloseMenu(UWidgetAnimation& Animation) {
  BuildMenuSlide(Animation, CloseMenuRow);
}
