// The screen is arranged once and reused by hit tests, hover and listings until it changes.

#include "LaunchMenuFixture.h"

using namespace StartupTest;

namespace {

class ScreenArrangementTest : public FLaunchMenuFixture {
 protected:
  static uint64 Arrangements() { return FGameViewport::Get().GetArrangeCount(); }
};

}  // namespace

TEST_F(ScreenArrangementTest, AClickAndTheFrameAfterItArrangeTheScreenOnce) {
  ASSERT_TRUE(WaitForMenu());
  ASSERT_TRUE(PointAt("pulsante_qualitagrafica"));
  TickFrames(1);
  const uint64 Before = Arrangements();
  // Press and release reuse the frame's arrangement; the click shows the options column.
  ClickHere();
  EXPECT_EQ(Arrangements(), Before);
  ASSERT_TRUE(IsShown("pannello_menu02"));
  EXPECT_EQ(Arrangements(), Before + 1);
  TickFrames(1);
  EXPECT_EQ(Arrangements(), Before + 2);
  // Reading the screen, finding widgets and hit-testing within the frame arrange nothing more.
  for (int Look = 0; Look < 5; ++Look) {
    FGameViewport::Get().DescribeScreen();
    EXPECT_TRUE(IsShown("pannello_menu02"));
    FGameViewport::Get().HitTest(FViewportInput::Get().GetPointer());
  }
  EXPECT_EQ(Arrangements(), Before + 2);
}

TEST_F(ScreenArrangementTest, AChangeWithinTheFrameIsSeenAtOnce) {
  ASSERT_TRUE(WaitForMenu());
  ASSERT_TRUE(IsShown("pulsante_qualitagrafica"));
  UWidget* Button = FindShown("pulsante_qualitagrafica");
  Button->SetVisibility(ESlateVisibility::Collapsed);
  EXPECT_FALSE(IsShown("pulsante_qualitagrafica"));
  Button->SetVisibility(ESlateVisibility::Visible);
  EXPECT_TRUE(IsShown("pulsante_qualitagrafica"));
  // A new resolution lays the full-screen background out anew.
  UWidget* Background = FindShown("pannello_menu00");
  EXPECT_FLOAT_EQ(FGameViewport::Get().GetWidgetGeometry(Background)->Size.X, 1920);
  FEngine::Get().SetSystemResolution({1080, 1080});
  EXPECT_FLOAT_EQ(FGameViewport::Get().GetWidgetGeometry(Background)->Size.X, 1080);
  FEngine::Get().SetSystemResolution({1920, 1080});
}
