// The start-up level's player controller and HUD as the engine creates them from the game mode,
// and menu HUDs that have no owning player.

#include "Engine/HUD.h"
#include "LaunchMenuFixture.h"
#include "UMG/WidgetBlueprintLibrary.h"
#include "asset_data/blueprint/avvio/avvio_controller.h"
#include "asset_data/blueprint/avvio/avvio_hud.h"
#include "asset_data/blueprint/navigazione/navigazione_hud.h"

using namespace StartupTest;
using EngineTest::Describe;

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

TEST_F(StartupActorsTest, HudShowsOneLaunchMenuForThePlayer) {
  auto* HUD = Cast<avvio_hud_C>(Player()->GetHUD());
  ASSERT_NE(HUD, nullptr);
  EXPECT_EQ(HUD->PlayerOwner, Player());
  EXPECT_EQ(HUD->DebugDisplay, TArray<FName>{FName("AI")});
  EXPECT_TRUE(HUD->ToggledDebugCategories.empty());
  ASSERT_NE(HUD->DefaultSceneRoot, nullptr);
  EXPECT_EQ(HUD->GetRootComponent(), HUD->DefaultSceneRoot);
  EXPECT_EQ(HUD->DefaultSceneRoot->CreationMethod, EComponentCreationMethod::Native);
  EXPECT_FALSE(HUD->DefaultSceneRoot->CanEverAffectNavigation());

  const TArray<UUserWidget*> Widgets = FGameViewport::Get().GetWidgets();
  ASSERT_EQ(Widgets.size(), 1u);
  auto* Menu = Cast<avvio_widget_C>(Widgets[0]);
  ASSERT_NE(Menu, nullptr);
  EXPECT_EQ(Menu->GetOwningPlayer(), Player());

  const FInputModeState& Mode = Player()->GetInputMode();
  EXPECT_EQ(Mode.Kind, FInputModeState::EKind::GameAndUI);
  EXPECT_EQ(Mode.WidgetToFocus, Menu);
  EXPECT_EQ(Mode.MouseLockMode, EMouseLockMode::DoNotLock);
  EXPECT_TRUE(Mode.bHideCursorDuringCapture);

  // Its z-order is 0: a widget at -1 goes below it and one added later at 0 above it.
  UUserWidget* Below = NewObject<UUserWidget>(Player());
  UUserWidget* Above = NewObject<UUserWidget>(Player());
  ASSERT_TRUE(Below && Above);
  Below->AddToViewport(-1);
  Above->AddToViewport(0);
  EXPECT_EQ(FGameViewport::Get().GetWidgets(), (TArray<UUserWidget*>{Below, Menu, Above}));
  EXPECT_EQ(LogProblems().size(), 0u) << Describe(LogProblems());
}

namespace {
// Table rows appear by name in failure messages.
template <typename TCase>
requires requires(const TCase& Case) {
  Case.Name;
}
void PrintTo(const TCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

struct FOwnerlessHudCase {
  const char* Name;
  UClass* (*HudClass)();
};
const FOwnerlessHudCase OwnerlessHudCases[] = {
    {"Avvio", &avvio_hud_C::GetClassObject},
    {"Navigazione", &navigazione_hud_C::GetClassObject},
};
class OwnerlessHudTest : public FLaunchMenuFixture,
                         public ::testing::WithParamInterface<FOwnerlessHudCase> {};
}  // namespace

TEST_P(OwnerlessHudTest, BeginPlayCreatesNothingAndReportsNothing) {
  const TArray<UUserWidget*> WidgetsBefore = FGameViewport::Get().GetWidgets();
  const FInputModeState ModeBefore = Player()->GetInputMode();
  FOutputLog::Get().Clear();

  // The world has begun play, so the new HUD begins play as it is spawned.
  auto* HUD = World()->SpawnActor<AHUD>(GetParam().HudClass());
  ASSERT_NE(HUD, nullptr);
  EXPECT_TRUE(HUD->HasActorBegunPlay());
  EXPECT_EQ(HUD->PlayerOwner, nullptr);
  TickFrames(1);

  EXPECT_EQ(FGameViewport::Get().GetWidgets(), WidgetsBefore);
  EXPECT_EQ(Player()->GetInputMode().Kind, ModeBefore.Kind);
  EXPECT_EQ(Player()->GetInputMode().WidgetToFocus, ModeBefore.WidgetToFocus);
  EXPECT_EQ(LogProblems().size(), 0u) << Describe(LogProblems());
}

INSTANTIATE_TEST_SUITE_P(Huds, OwnerlessHudTest, ::testing::ValuesIn(OwnerlessHudCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });
