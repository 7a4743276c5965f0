// The start-up level's player controller as the engine creates it from the game mode.

#include "LaunchMenuFixture.h"
#include "asset_data/blueprint/avvio/avvio_controller.h"

using namespace StartupTest;

using StartupActorsTest = FLaunchMenuFixture;

TEST_F(StartupActorsTest, ControllerMakesTheMouseThePointer) {
  auto* Controller = Cast<avvio_controller_C>(Player());
  ASSERT_NE(Controller, nullptr);
  EXPECT_TRUE(Controller->bShowMouseCursor);
  EXPECT_TRUE(Controller->bEnableClickEvents);
  EXPECT_TRUE(Controller->bEnableMouseOverEvents);
  EXPECT_FALSE(Controller->bEnableTouchEvents);
  EXPECT_EQ(Controller->InputYawScale, 2.5f);
  EXPECT_EQ(Controller->InputPitchScale, -2.5f);
  EXPECT_EQ(Controller->InputRollScale, 1.0f);
  ASSERT_NE(Controller->TransformComponent, nullptr);
  EXPECT_EQ(Controller->TransformComponent->GetName(), "TransformComponent0");
  EXPECT_EQ(Controller->TransformComponent->GetOuter(), Controller);
  EXPECT_FALSE(Controller->TransformComponent->CanEverAffectNavigation());
  // The frame time reaches its tick and nothing else happens.
  TickFrames(1);
  EXPECT_EQ(Controller->K2Node_Event_DeltaSeconds, FrameSeconds());
}
