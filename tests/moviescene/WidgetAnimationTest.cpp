/*
 * Plays widget animations built in code and checks what they do to the widgets, when they finish
 * and how often they report it. Each test takes the widget tree from SetUp, builds an animation,
 * mostly with MakeFade, and starts it through the callback proxy, whose Finished delegate calls
 * the reflected OnFinished of a UFinishCounter. Time moves only when TickWidgetAnimations is
 * called, in steps of FrameSeconds, so lengths are exact frame counts: 60000 ticks are one second
 * or 60 frames. Running players sit in a list outside the fixture, which is why TearDown stops
 * them.
 */
#include <gtest/gtest.h>

#include "Core/Log.h"
#include "CoreUObject/Package.h"
#include "CoreUObject/Property.h"
#include "CoreUObject/Script.h"
#include "MovieScene/MovieSceneTracks.h"
#include "UMG/Image.h"
#include "UMG/Overlay.h"
#include "UMG/UserWidget.h"
#include "UMG/WidgetAnimation.h"
#include "UMG/WidgetAnimationPlayCallbackProxy.h"
#include "UMG/WidgetSwitcher.h"
#include "UMG/WidgetTree.h"

// Counts the calls of its reflected function "OnFinished", the way a widget's handler is bound.
class UFinishCounter : public UObject {
  DECLARE_ENGINE_CLASS(UFinishCounter, UObject)
 public:
  int32 Count = 0;
};

namespace {
// Gives the class a native function that can be bound by name. The lambda's cast is unchecked; it
// holds because the function is entered only in the map of the class passed in, so its context is
// a UFinishCounter.
void RegisterFinishCounterNatives(UClass* Class) {
  auto* Function = NewObject<UFunction>(Class, "OnFinished");
  Function->FunctionFlags = FUNC_Native | FUNC_Event;
  Function->Func = [](UObject* Context, FFrame&, void*) {
    ++static_cast<UFinishCounter*>(Context)->Count;
  };
  Class->AddFunctionToFunctionMap(Function);
}
}  // namespace

IMPLEMENT_ENGINE_CLASS_WITH_NATIVES(UFinishCounter, "/Script/QuorvellaTests", "FinishCounter",
                                    CLASS_None, nullptr, &RegisterFinishCounterNatives)

namespace {
// Ties the parts of MakeFade together: the possessable, the object binding that holds the track
// and the animation binding that names the widget all carry it.
constexpr FGuid SplashGuid{0x5A1D0001, 0x00000002, 0x00000003, 0x00000004};
constexpr float FrameSeconds = 1.0f / 60.0f;

// The launch menu's intro fade: immagine01's opacity 0 -> 1 -> 1 -> 0 over 3 s.
UWidgetAnimation* MakeFade(UObject* Outer, EMovieSceneCompletionMode CompletionMode) {
  auto* Animation = NewObject<UWidgetAnimation>(Outer, "dissolvenza_INST");
  auto* MovieScene = NewObject<UMovieScene>(Animation, "dissolvenza");
  MovieScene->Possessables.push_back({SplashGuid, "immagine01", UImage::StaticClass(), {}, {}});
  auto* Track = NewObject<UMovieSceneFloatTrack>(MovieScene, "MovieSceneFloatTrack_0");
  Track->SetPropertyNameAndPath("RenderOpacity", "RenderOpacity");
  auto* Section = NewObject<UMovieSceneFloatSection>(Track, "MovieSceneFloatSection_0");
  const std::pair<int32, float> Keys[] = {{0, 0}, {60000, 1}, {120000, 1}, {180000, 0}};
  for (const auto& [Time, Value] : Keys)
    Section->FloatCurve.AddKey(Time, FMovieSceneFloatValue(Value));
  Section->SetRange(FFrameNumberRange::Inclusive(0, 180000));
  Track->AddSection(*Section);
  // DB_LandingPageLogo is no widget's name here. The widget is found through the entry in
  // AnimationBindings with the same guid, which names immagine01.
  MovieScene->ObjectBindings.push_back({SplashGuid, "DB_LandingPageLogo", {Track}});
  // The upper bound is exclusive, so the range still includes tick 180000, where the last key puts
  // the opacity at 0.
  MovieScene->PlaybackRange = FFrameNumberRange(0, 180001);
  MovieScene->DisplayRate = FFrameRate(20, 1);
  Animation->MovieScene = MovieScene;
  Animation->AnimationBindings.push_back({"immagine01", NAME_None, SplashGuid, false});
  Animation->DisplayLabel = "dissolvenza";
  Animation->DefaultCompletionMode = CompletionMode;
  return Animation;
}

class WidgetAnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Outer = NewObject<UPackage>(nullptr);
    Widget = NewObject<UUserWidget>(Outer, "avvio_widget");
    Widget->WidgetTree = NewObject<UWidgetTree>(Widget, "WidgetTree");
    Splash = NewObject<UImage>(Widget->WidgetTree, "immagine01");
    Widget->WidgetTree->RootWidget = Splash;
    Listener = NewObject<UFinishCounter>(Outer);
  }
  // The looping case leaves a player running at the end of its test; without the stop it could
  // still be in the list when the next one starts.
  void TearDown() override { StopAllWidgetAnimations(); }

  // Plays through the proxy and binds the listener to Finished, as the menu's Construct does.
  UWidgetAnimationPlayCallbackProxy* PlayWithProxy(
      UWidgetAnimation* Animation, EUMGSequencePlayMode Mode = EUMGSequencePlayMode::Forward,
      int32 Loops = 1, float Speed = 1.0f, float StartAt = 0.0f) {
    // Player is an output: it receives the new player, or null when nothing can be played.
    // Finished is bound only after this call has evaluated the start, so a finish reported inside
    // it would be missed.
    auto* Proxy = UWidgetAnimationPlayCallbackProxy::CreatePlayAnimationProxyObject(
        Player, Widget, Animation, StartAt, Loops, Mode, Speed);
    if (Proxy) {
      FScriptDelegate Handler;
      Handler.BindUFunction(Listener, "OnFinished");
      Proxy->Finished.AddUnique(Handler);
    }
    return Proxy;
  }
  static void AdvanceFrames(int32 Frames) {
    for (int32 Frame = 0; Frame < Frames; ++Frame) TickWidgetAnimations(FrameSeconds);
  }
  // Frames until the listener has been called, up to a limit.
  int32 FramesUntilFinished(int32 Limit) {
    // Frames count from 1 and from this call on, so frames advanced earlier are not included.
    // Count must be 0 on entry, or the first frame would be returned at once.
    for (int32 Frame = 1; Frame <= Limit; ++Frame) {
      TickWidgetAnimations(FrameSeconds);
      if (Listener->Count > 0) return Frame;
    }
    return -1;
  }

  UPackage* Outer = nullptr;
  UUserWidget* Widget = nullptr;
  UImage* Splash = nullptr;
  UFinishCounter* Listener = nullptr;
  UUMGSequencePlayer* Player = nullptr;
};
}  // namespace

TEST_F(WidgetAnimationTest, IntroFadeFinishesOnceAtThreeSecondsAndKeepsTheSplashTransparent) {
  UWidgetAnimation* Fade = MakeFade(Outer, EMovieSceneCompletionMode::KeepState);
  EXPECT_FLOAT_EQ(Fade->GetEndTime(), 3.0f);
  UWidgetAnimationPlayCallbackProxy* Proxy = PlayWithProxy(Fade);
  ASSERT_TRUE(IsValid(Proxy));
  ASSERT_NE(Player, nullptr);
  EXPECT_EQ(Player->GetAnimation(), Fade);
  EXPECT_EQ(Splash->GetRenderOpacity(), 0.0f) << "the start is evaluated when play begins";

  AdvanceFrames(30);
  EXPECT_GT(Splash->GetRenderOpacity(), 0.0f);
  EXPECT_LT(Splash->GetRenderOpacity(), 1.0f);
  AdvanceFrames(60);  // 1.5 s
  EXPECT_EQ(Splash->GetRenderOpacity(), 1.0f);
  AdvanceFrames(89);  // 2.983 s
  EXPECT_EQ(Listener->Count, 0);
  EXPECT_TRUE(Player->IsPlaying());
  EXPECT_GT(Splash->GetRenderOpacity(), 0.0f);

  // The 180th frame reaches the end: the last key's 0 must be written, Finished called and the
  // player stopped within this one tick.
  AdvanceFrames(1);  // 3 s
  EXPECT_EQ(Listener->Count, 1);
  EXPECT_FALSE(Player->IsPlaying());
  EXPECT_EQ(Splash->GetRenderOpacity(), 0.0f);
  EXPECT_FLOAT_EQ(Player->GetCurrentTime(), 3.0f);

  AdvanceFrames(300);
  EXPECT_EQ(Listener->Count, 1);
  EXPECT_EQ(Splash->GetRenderOpacity(), 0.0f);
  EXPECT_TRUE(GetActiveWidgetAnimationPlayers().empty());
}

TEST_F(WidgetAnimationTest, RestoreStatePutsTheOpacityBack) {
  // 0.5 is neither the fade's last value 0 nor the 1 of its plateau, so finding it at the end
  // shows that the opacity from before play was restored.
  Splash->SetRenderOpacity(0.5f);
  PlayWithProxy(MakeFade(Outer, EMovieSceneCompletionMode::RestoreState));
  AdvanceFrames(60);
  EXPECT_EQ(Splash->GetRenderOpacity(), 1.0f);
  AdvanceFrames(120);
  EXPECT_EQ(Listener->Count, 1);
  EXPECT_EQ(Splash->GetRenderOpacity(), 0.5f);
}

TEST_F(WidgetAnimationTest, PlayModesLoopsSpeedAndStartTimeSetTheLength) {
  struct FCase {
    const char* Label;
    EUMGSequencePlayMode Mode;
    int32 Loops;
    float Speed;
    float StartAt;
    int32 FinishFrame;
  };
  // FinishFrame follows from the fade's 180 frames: there and back or two loops give 360, double
  // speed gives 90, and a start at 1.5 s leaves 90. Loops of 0 means no end, which
  // FramesUntilFinished reports as -1 after its 1000 frames.
  const FCase Cases[] = {
      {"forward once", EUMGSequencePlayMode::Forward, 1, 1, 0, 180},
      {"reverse once", EUMGSequencePlayMode::Reverse, 1, 1, 0, 180},
      {"ping-pong once is there and back", EUMGSequencePlayMode::PingPong, 1, 1, 0, 360},
      {"twice", EUMGSequencePlayMode::Forward, 2, 1, 0, 360},
      {"double speed", EUMGSequencePlayMode::Forward, 1, 2, 0, 90},
      {"from 1.5 s", EUMGSequencePlayMode::Forward, 1, 1, 1.5f, 90},
      {"looping without end", EUMGSequencePlayMode::Forward, 0, 1, 0, -1},
  };
  UWidgetAnimation* Fade = MakeFade(Outer, EMovieSceneCompletionMode::KeepState);
  for (const FCase& Case : Cases) {
    Listener->Count = 0;
    StopAllWidgetAnimations();
    PlayWithProxy(Fade, Case.Mode, Case.Loops, Case.Speed, Case.StartAt);
    EXPECT_EQ(FramesUntilFinished(1000), Case.FinishFrame) << Case.Label;
    // 400 more frames outlast the longest finite case, so a second call of Finished would show in
    // the count.
    AdvanceFrames(400);
    EXPECT_EQ(Listener->Count, Case.FinishFrame < 0 ? 0 : 1) << Case.Label;
  }
}

TEST_F(WidgetAnimationTest, UnresolvedBindingChangesNothingButStillRunsItsLength) {
  // The binding still asks for immagine01, so after the rename it finds no widget. The 180 frames
  // come from the playback range and do not depend on a resolved binding.
  Splash->LowLevelRename("another_picture", Widget->WidgetTree);
  Splash->SetRenderOpacity(0.75f);
  PlayWithProxy(MakeFade(Outer, EMovieSceneCompletionMode::KeepState));
  EXPECT_EQ(FramesUntilFinished(1000), 180);
  EXPECT_EQ(Splash->GetRenderOpacity(), 0.75f);
}

TEST_F(WidgetAnimationTest, MissingAnimationOrWidgetGivesAProxyThatNeverFires) {
  const int32 WarningsBefore = FOutputLog::Get().Count("LogUMG", "PlayAnimation");
  UWidgetAnimationPlayCallbackProxy* Proxy = PlayWithProxy(nullptr);
  ASSERT_TRUE(IsValid(Proxy));
  EXPECT_EQ(Player, nullptr);
  // The reflected property must lead to the very delegate that the C++ member holds.
  const auto* Finished = FindFProperty<FMulticastDelegateProperty>(Proxy->GetClass(), "Finished");
  ASSERT_NE(Finished, nullptr);
  EXPECT_EQ(Finished->GetDelegate(Proxy), &Proxy->Finished);
  EXPECT_TRUE(Proxy->Finished.IsBound());

  // Starts as a real player, so finding null afterwards shows that the failed call overwrites the
  // caller's variable.
  UUMGSequencePlayer* NoWidgetPlayer = NewObject<UUMGSequencePlayer>(Outer);
  EXPECT_TRUE(IsValid(UWidgetAnimationPlayCallbackProxy::CreatePlayAnimationProxyObject(
      NoWidgetPlayer, nullptr, MakeFade(Outer, EMovieSceneCompletionMode::KeepState), 0, 1,
      EUMGSequencePlayMode::Forward, 1)));
  EXPECT_EQ(NoWidgetPlayer, nullptr);

  AdvanceFrames(400);
  EXPECT_EQ(Listener->Count, 0);
  EXPECT_EQ(Splash->GetRenderOpacity(), 1.0f);
  EXPECT_EQ(FOutputLog::Get().Count("LogUMG", "PlayAnimation"), WarningsBefore + 2);
}

TEST_F(WidgetAnimationTest, PlayerOfAWidgetThatIsGoneIsDroppedWithoutFinishing) {
  PlayWithProxy(MakeFade(Outer, EMovieSceneCompletionMode::KeepState));
  AdvanceFrames(60);
  // One tick after the widget is marked the player must have left the active list. The 300 frames
  // that follow outlast the fade's remaining 120, so a late finish would be counted.
  Widget->MarkPendingKill();
  AdvanceFrames(1);
  EXPECT_TRUE(GetActiveWidgetAnimationPlayers().empty());
  AdvanceFrames(300);
  EXPECT_EQ(Listener->Count, 0);
}

// The in-game menu's OpenMenu, bound to widgets that exist here: the container slides in from
// 640 units to the left while the switcher stays on page 1.
TEST_F(WidgetAnimationTest, SlideMovesTheRenderTransformAndSwitcherIndex) {
  constexpr FGuid ContainerGuid{1, 0, 0, 0xA}, SwitcherGuid{1, 0, 0, 0xB};
  auto* Root = NewObject<UOverlay>(Widget->WidgetTree, "MenuContainer");
  auto* Switcher = NewObject<UWidgetSwitcher>(Widget->WidgetTree, "MainSwitcher");
  Root->AddChild(Switcher);
  Switcher->AddChild(NewObject<UImage>(Widget->WidgetTree, "page0"));
  Switcher->AddChild(NewObject<UImage>(Widget->WidgetTree, "page1"));
  Widget->WidgetTree->RootWidget = Root;

  auto* Animation = NewObject<UWidgetAnimation>(Outer, "OpenMenu_INST");
  auto* MovieScene = NewObject<UMovieScene>(Animation, "OpenMenu");
  auto* Slide = NewObject<UMovieScene2DTransformTrack>(MovieScene);
  Slide->SetPropertyNameAndPath("RenderTransform", "RenderTransform");
  auto* SlideSection = NewObject<UMovieScene2DTransformSection>(Slide);
  // Only Translation[0] and Scale[0] get keys. The other channels stay empty, and an empty channel
  // must leave its part of the transform alone.
  SlideSection->Translation[0].AddKey(0, FMovieSceneFloatValue(-640));
  SlideSection->Translation[0].AddKey(15000, FMovieSceneFloatValue(0));
  SlideSection->Scale[0].AddKey(0, FMovieSceneFloatValue(1));
  SlideSection->SetRange(FFrameNumberRange::Inclusive(0, 15000));
  Slide->AddSection(*SlideSection);
  auto* Index = NewObject<UMovieSceneIntegerTrack>(MovieScene);
  Index->SetPropertyNameAndPath("ActiveWidgetIndex", "ActiveWidgetIndex");
  auto* IndexSection = NewObject<UMovieSceneIntegerSection>(Index);
  IndexSection->IntegerCurve.AddKey(0, 1);
  IndexSection->IntegerCurve.AddKey(15000, 1);
  IndexSection->SetRange(FFrameNumberRange::Inclusive(0, 15000));
  Index->AddSection(*IndexSection);
  MovieScene->ObjectBindings = {{ContainerGuid, "MenuContainer", {Slide}},
                                {SwitcherGuid, "MainSwitcher", {Index}}};
  MovieScene->PlaybackRange = FFrameNumberRange(0, 15001);
  Animation->MovieScene = MovieScene;
  // This movie scene lists no possessables; the guids shared by these entries and the object
  // bindings are enough to reach the widgets.
  Animation->AnimationBindings = {{"MenuContainer", NAME_None, ContainerGuid, false},
                                  {"MainSwitcher", NAME_None, SwitcherGuid, false}};
  Animation->DefaultCompletionMode = EMovieSceneCompletionMode::KeepState;
  // Set before play so that a write replacing the whole transform would show.
  Root->RenderTransform.Angle = 12;

  PlayWithProxy(Animation);
  EXPECT_EQ(Root->RenderTransform.Translation.X, -640.0f);
  EXPECT_EQ(Switcher->GetActiveWidgetIndex(), 1);
  // 7 frames reach tick 7000 of 15000. The 8 expected below are the rest, because
  // FramesUntilFinished counts from its own call.
  AdvanceFrames(7);
  EXPECT_GT(Root->RenderTransform.Translation.X, -640.0f);
  EXPECT_LT(Root->RenderTransform.Translation.X, 0.0f);
  EXPECT_EQ(FramesUntilFinished(100), 8);  // 15 frames in all: 0.25 s
  EXPECT_EQ(Root->RenderTransform.Translation.X, 0.0f);
  EXPECT_EQ(Root->RenderTransform.Scale, FVector2D(1, 1));
  EXPECT_EQ(Root->RenderTransform.Angle, 12.0f) << "a channel without keys leaves its part";
}

TEST_F(WidgetAnimationTest, TrackOnAPropertyTheWidgetLacksIsSkippedWithOneWarning) {
  UWidgetAnimation* Fade = MakeFade(Outer, EMovieSceneCompletionMode::KeepState);
  auto* Track = Cast<UMovieSceneFloatTrack>(Fade->MovieScene->ObjectBindings[0].Tracks[0]);
  ASSERT_NE(Track, nullptr);
  // Points the track at a property the image does not have. One warning over 180 frames means the
  // skip is reported once per play, not once per tick.
  Track->SetPropertyNameAndPath("NoSuchProperty", "NoSuchProperty");
  const int32 WarningsBefore = FOutputLog::Get().Count("LogUMG", "MovieSceneFloatTrack_0");
  PlayWithProxy(Fade);
  EXPECT_EQ(FramesUntilFinished(1000), 180);
  EXPECT_EQ(FOutputLog::Get().Count("LogUMG", "MovieSceneFloatTrack_0"), WarningsBefore + 1);
  EXPECT_EQ(Splash->GetRenderOpacity(), 1.0f);
}
