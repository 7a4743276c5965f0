// The screen is arranged once and reused by hit tests, hover, listings and later frames until
// something that layout reads changes; every such change is on the screen at once.

#include <functional>

#include "LaunchMenuFixture.h"
#include "MovieScene/MovieSceneTracks.h"
#include "UMG/TextBlock.h"
#include "UMG/UMGSequencePlayer.h"
#include "UMG/VerticalBox.h"
#include "UMG/WidgetAnimation.h"
#include "UMG/WidgetAnimationPlayCallbackProxy.h"
#include "UMG/WidgetTree.h"

using namespace StartupTest;

namespace {

class ScreenArrangementTest : public FLaunchMenuFixture {
 protected:
  static uint64 Arrangements() { return FGameViewport::Get().GetArrangeCount(); }
  static FGeometry GeometryOf(const char* Name) {
    return FGameViewport::Get().GetWidgetGeometry(FindShown(Name)).value_or(FGeometry());
  }
};

// A slide of the widget named Target by 100 layout units to the right over one second.
UWidgetAnimation* MakeSlide(UObject* Outer, const char* Target) {
  constexpr FGuid TargetGuid{0x51DE0001, 0x00000002, 0x00000003, 0x00000004};
  auto* Animation = NewObject<UWidgetAnimation>(Outer, "scorrimento_INST");
  auto* MovieScene = NewObject<UMovieScene>(Animation, "scorrimento");
  MovieScene->Possessables.push_back({TargetGuid, Target, UWidget::StaticClass(), {}, {}});
  auto* Track = NewObject<UMovieScene2DTransformTrack>(MovieScene, "MovieScene2DTransformTrack_0");
  Track->SetPropertyNameAndPath("RenderTransform", "RenderTransform");
  auto* Section = NewObject<UMovieScene2DTransformSection>(Track, "MovieScene2DTransformSection_0");
  Section->Translation[0].AddKey(0, FMovieSceneFloatValue(0));
  Section->Translation[0].AddKey(60000, FMovieSceneFloatValue(100));
  Section->SetRange(FFrameNumberRange::Inclusive(0, 60000));
  Track->AddSection(*Section);
  MovieScene->ObjectBindings.push_back({TargetGuid, Target, {Track}});
  MovieScene->PlaybackRange = FFrameNumberRange(0, 60001);
  MovieScene->DisplayRate = FFrameRate(20, 1);
  Animation->MovieScene = MovieScene;
  Animation->AnimationBindings.push_back({FName(Target), NAME_None, TargetGuid, false});
  Animation->DisplayLabel = "scorrimento";
  Animation->DefaultCompletionMode = EMovieSceneCompletionMode::KeepState;
  return Animation;
}

}  // namespace

TEST_F(ScreenArrangementTest, AStillScreenIsArrangedOnceAcrossFrames) {
  ASSERT_TRUE(WaitForMenu());
  // The pointer stays on the window, so every frame hit-tests it.
  ASSERT_TRUE(PointAt("pulsante_qualitagrafica"));
  TickFrames(1);
  const uint64 Before = Arrangements();
  TickFrames(120);
  for (int Look = 0; Look < 5; ++Look) {
    FGameViewport::Get().DescribeScreen();
    EXPECT_TRUE(IsShown("pannello_menu01"));
    FGameViewport::Get().HitTest(FViewportInput::Get().GetPointer());
  }
  EXPECT_EQ(Arrangements(), Before);
  // Press and release reuse the arrangement; the click shows the options column, which is laid
  // out once and then kept over the frames after it.
  ClickHere();
  EXPECT_EQ(Arrangements(), Before);
  ASSERT_TRUE(IsShown("pannello_menu02"));
  EXPECT_EQ(Arrangements(), Before + 1);
  TickFrames(60);
  EXPECT_EQ(Arrangements(), Before + 1);
}

// Each change is made within a frame and read back from the screen at once, and again after
// the next frame.
struct FLayoutChange {
  const char* What;
  std::function<void(avvio_widget_C&)> Change;
  // True when the screen shows the change.
  std::function<bool()> IsOnScreen;
};

TEST_F(ScreenArrangementTest, EveryChangeThatLayoutReadsIsOnTheScreenAtOnce) {
  const FLayoutChange Changes[] = {
      {"a longer text",
       [](avvio_widget_C& Menu) {
         Cast<UTextBlock>(Menu.GetWidgetFromName(FName("testo_avviaesperienza01")))
             ->SetText(FText::FromString("Camera Matrimoniale con vista"));
       },
       [] {
         const auto Line = ScreenLine("testo_avviaesperienza01");
         return Line && Line->Text == "Camera Matrimoniale con vista" &&
                Line->Geometry.Size.X > GeometryOf("testo_avviaesperienza02").Size.X * 1.5f;
       }},
      {"a collapsed button",
       [](avvio_widget_C& Menu) {
         Menu.GetWidgetFromName(FName("pulsante_qualitagrafica"))
             ->SetVisibility(ESlateVisibility::Collapsed);
       },
       [] { return !IsShown("pulsante_qualitagrafica") && !IsShown("testo_qualitàgrafica"); }},
      {"a lower opacity",
       [](avvio_widget_C& Menu) {
         Menu.GetWidgetFromName(FName("pulsante_qualitagrafica"))->SetRenderOpacity(0.5f);
       },
       [] {
         const auto Line = ScreenLine("pulsante_qualitagrafica");
         return Line && Line->Widget->GetRenderOpacity() == 0.5f && Line->bClickable;
       }},
      {"a wider slot padding",
       [](avvio_widget_C& Menu) {
         Cast<UVerticalBoxSlot>(Menu.GetWidgetFromName(FName("pulsante_qualitagrafica"))->Slot)
             ->SetPadding(FMargin(0, 300, 0, 0));
       },
       [] {
         return GeometryOf("pulsante_qualitagrafica").Position.Y >
                GeometryOf("pulsante_avviaesperienza02").GetBottomRight().Y + 250;
       }},
      {"a widget added to a panel",
       [](avvio_widget_C& Menu) {
         auto* Column = Cast<UPanelWidget>(
             Menu.GetWidgetFromName(FName("pulsante_qualitagrafica"))->GetParent());
         auto* Label = NewObject<UTextBlock>(Menu.WidgetTree, FName("testo_aggiunto"));
         Label->SetText(FText::FromString("Nuova voce"));
         Column->AddChild(Label);
       },
       [] { return ScreenLine("testo_aggiunto").has_value(); }},
      {"a widget removed from its panel",
       [](avvio_widget_C& Menu) {
         Menu.GetWidgetFromName(FName("pulsante_qualitagrafica"))->RemoveFromParent();
       },
       [] { return !IsShown("pulsante_qualitagrafica"); }},
      {"a smaller viewport",
       [](avvio_widget_C&) {
         FEngine::Get().SetSystemResolution({1080, 1080});
       },
       [] { return GeometryOf("pannello_menu00").Size.X == 1080; }},
  };
  for (const FLayoutChange& Case : Changes) {
    SCOPED_TRACE(Case.What);
    StopEngine();
    StartEngine();
    ASSERT_TRUE(WaitForMenu());
    ASSERT_TRUE(PointAt("pulsante_avviaesperienza01"));
    TickFrames(1);
    ASSERT_FALSE(Case.IsOnScreen());
    const uint64 Before = Arrangements();
    Case.Change(*StartupMenu());
    EXPECT_TRUE(Case.IsOnScreen());
    EXPECT_EQ(Arrangements(), Before + 1);
    TickFrames(1);
    EXPECT_TRUE(Case.IsOnScreen());
    EXPECT_EQ(Arrangements(), Before + 1);
  }
  FEngine::Get().SetSystemResolution({1920, 1080});
}

// An animation moves its widget every frame it plays; the screen follows each step and stays
// put once it ends.
TEST_F(ScreenArrangementTest, ARenderTransformFromAnAnimationMovesTheWidgetEachFrame) {
  ASSERT_TRUE(WaitForMenu());
  ASSERT_TRUE(PointAt("pulsante_avviaesperienza01"));
  TickFrames(1);
  const float StartX = GeometryOf("pulsante_qualitagrafica").Position.X;
  // Held as the menus hold theirs, in members the collector sees.
  UWidgetAnimation* Slide = MakeSlide(StartupMenu(), "pulsante_qualitagrafica");
  Slide->AddToRoot();
  UUMGSequencePlayer* Player = nullptr;
  UWidgetAnimationPlayCallbackProxy::CreatePlayAnimationProxyObject(
      Player, StartupMenu(), Slide, 0, 1, EUMGSequencePlayMode::Forward, 1);
  ASSERT_NE(Player, nullptr);
  Player->AddToRoot();
  float LastX = StartX;
  for (int Frame = 0; Frame < 30; ++Frame) {
    TickFrames(1);
    const float X = GeometryOf("pulsante_qualitagrafica").Position.X;
    EXPECT_GT(X, LastX) << "frame " << Frame;
    LastX = X;
  }
  TickFrames(40);
  EXPECT_NEAR(GeometryOf("pulsante_qualitagrafica").Position.X, StartX + 100, 0.01);
  const uint64 Settled = Arrangements();
  TickFrames(30);
  EXPECT_EQ(Arrangements(), Settled);
  Player->RemoveFromRoot();
  Slide->RemoveFromRoot();
}
