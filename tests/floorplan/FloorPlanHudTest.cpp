// The floor plan's HUD: with its player it puts exactly one floor-plan menu on the screen in
// game-and-UI input; without one it starts quietly and shows nothing.

#include <algorithm>

#include "Engine/ChangeTrace.h"
#include "Engine/HUD.h"
#include "FloorPlanFixture.h"
#include "asset_data/blueprint/planimetria/planimetria_hud.h"
#include "asset_data/blueprint/planimetria/planimetria_widget.h"

using namespace FloorPlanTest;
using EngineTest::Describe;

using FloorPlanHudTest = FFloorPlanFixture;

TEST_F(FloorPlanHudTest, WithItsPlayerItShowsOneFocusedMenuInGameAndUIInput) {
  ASSERT_EQ(MapName(), "planimetria");
  auto* Hud = Cast<planimetria_hud_C>(Player()->GetHUD());
  ASSERT_NE(Hud, nullptr);
  EXPECT_EQ(Hud->PlayerOwner, Player());
  const TArray<UUserWidget*>& Widgets = FGameViewport::Get().GetWidgets();
  // Asserted before element 0 is read; it also rules out a second menu.
  ASSERT_EQ(Widgets.size(), 1u);
  auto* Menu = Cast<planimetria_widget_C>(Widgets[0]);
  ASSERT_NE(Menu, nullptr);
  EXPECT_EQ(Menu->GetOuter(), Player());
  const FChangeTrace& Trace = FEngine::Get().GetChangeTrace();
  // Being in the widget list does not tell the z-order, so the recorded viewport change for this
  // very menu is looked up. Its Detail is text, hence the comparison with "0".
  const auto Added = std::find_if(
      Trace.Entries().begin(), Trace.Entries().end(),
      [&](const auto& C) { return C.Kind == EChangeKind::ViewportAdd && C.Object.Get() == Menu; });
  // The iterator is dereferenced next, so a missing entry has to stop the test here.
  ASSERT_NE(Added, Trace.Entries().end());
  EXPECT_EQ(Added->Detail, "0") << "z-order";

  const FInputModeState& Mode = Player()->GetInputMode();
  EXPECT_EQ(Mode.Kind, FInputModeState::EKind::GameAndUI);
  EXPECT_EQ(Mode.WidgetToFocus, Menu);
  EXPECT_EQ(Mode.MouseLockMode, EMouseLockMode::DoNotLock);
  EXPECT_TRUE(Mode.bHideCursorDuringCapture);
  EXPECT_TRUE(LogProblems().empty()) << Describe(LogProblems());
}

TEST_F(FloorPlanHudTest, WithoutAPlayerItStartsQuietlyAndShowsNothing) {
  // A copy taken before the spawn; a reference would compare the state with itself below.
  const FInputModeState ModeBefore = Player()->GetInputMode();
  // Spawned straight into the world, so no controller stands behind it as its owner.
  auto* Ownerless = World()->SpawnActor<AHUD>(planimetria_hud_C::GetClassObject());
  ASSERT_NE(Ownerless, nullptr);
  ASSERT_EQ(Ownerless->PlayerOwner, nullptr);
  // Without this check the test could pass simply because the start logic under test had not run
  // yet.
  ASSERT_TRUE(Ownerless->HasActorBegunPlay());
  TickFrames(1);

  // The one widget is the menu of the HUD that the map itself started; the ownerless one must not
  // add a second.
  EXPECT_EQ(FGameViewport::Get().GetWidgets().size(), 1u);
  EXPECT_EQ(Player()->GetInputMode().Kind, ModeBefore.Kind);
  EXPECT_EQ(Player()->GetInputMode().WidgetToFocus, ModeBefore.WidgetToFocus);
  EXPECT_TRUE(LogProblems().empty()) << Describe(LogProblems());
}

TEST_F(FloorPlanHudTest, EveryNewHudCarriesTheAIDebugNameAndNoToggledCategories) {
  // The second round shows that the defaults do not pile up: a list shared between instances would
  // hold "AI" twice by then.
  for (int Copy = 0; Copy < 2; ++Copy) {
    auto* Hud = World()->SpawnActor<planimetria_hud_C>(planimetria_hud_C::GetClassObject());
    ASSERT_NE(Hud, nullptr);
    ASSERT_EQ(Hud->DebugDisplay.size(), 1u);
    EXPECT_EQ(Hud->DebugDisplay[0], FName("AI"));
    EXPECT_TRUE(Hud->ToggledDebugCategories.empty());
    ASSERT_NE(Hud->DefaultSceneRoot, nullptr);
    EXPECT_EQ(Hud->GetRootComponent(), Hud->DefaultSceneRoot);
    EXPECT_FALSE(Hud->DefaultSceneRoot->CanEverAffectNavigation());
    EXPECT_EQ(Hud->DefaultUpdateOverlapsMethodDuringLevelStreaming,
              EActorUpdateOverlapsMethod::OnlyUpdateMovable);
  }
  auto* Class = Cast<UDynamicClass>(planimetria_hud_C::GetClassObject());
  ASSERT_NE(Class, nullptr);
  EXPECT_TRUE(Class->UsedAssets.empty());
}
