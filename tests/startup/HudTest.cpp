// The three menu HUDs, one table: with its player each puts exactly one menu of its class on the
// screen at z-order 0 in game-and-UI input; without one it begins play quietly and shows nothing.

#include "Engine/HUD.h"
#include "asset_data/blueprint/avvio/avvio_hud.h"
#include "asset_data/blueprint/avvio/avvio_widget.h"
#include "asset_data/blueprint/navigazione/navigazione_hud.h"
#include "asset_data/blueprint/navigazione/navigazione_widget.h"
#include "asset_data/blueprint/planimetria/planimetria_hud.h"
#include "asset_data/blueprint/planimetria/planimetria_widget.h"
#include "support/EngineFixture.h"

namespace {

using EngineTest::Describe;

struct FHudCase {
  const char* Name;
  const char* Map;
  UClass* (*HudClass)();
  UClass* (*MenuClass)();
};
void PrintTo(const FHudCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

const FHudCase HudCases[] = {
    {"LaunchMenu", "avvio", &avvio_hud_C::GetClassObject, &avvio_widget_C::GetClassObject},
    {"Walkthrough", "navigazione01", &navigazione_hud_C::GetClassObject,
     &navigazione_widget_C::GetClassObject},
    {"FloorPlan", "planimetria", &planimetria_hud_C::GetClassObject,
     &planimetria_widget_C::GetClassObject},
};

class HudTest : public EngineTest::FEngineFixture, public ::testing::WithParamInterface<FHudCase> {
 protected:
  std::string StartMap() const override { return GetParam().Map; }

  // What every HUD of these classes carries from its constructor.
  static void ExpectHudDefaults(const AHUD& Hud) {
    EXPECT_EQ(Hud.DebugDisplay, TArray<FName>{FName("AI")});
    EXPECT_TRUE(Hud.ToggledDebugCategories.empty());
    const USceneComponent* Root = Hud.GetRootComponent();
    ASSERT_NE(Root, nullptr);
    EXPECT_EQ(Root->GetFName(), FName("DefaultSceneRoot"));
    EXPECT_EQ(Root->CreationMethod, EComponentCreationMethod::Native);
    EXPECT_FALSE(Root->CanEverAffectNavigation());
    EXPECT_EQ(Hud.DefaultUpdateOverlapsMethodDuringLevelStreaming,
              EActorUpdateOverlapsMethod::OnlyUpdateMovable);
  }
};

TEST_P(HudTest, WithItsPlayerItShowsOneMenuAtZeroInGameAndUIInput) {
  ASSERT_EQ(MapName(), GetParam().Map);
  AHUD* Hud = Player()->GetHUD();
  ASSERT_NE(Hud, nullptr);
  EXPECT_EQ(Hud->GetClass(), GetParam().HudClass());
  EXPECT_EQ(Hud->PlayerOwner, Player());
  ExpectHudDefaults(*Hud);

  const TArray<UUserWidget*> Widgets = FGameViewport::Get().GetWidgets();
  ASSERT_EQ(Widgets.size(), 1u);
  UUserWidget* Menu = Widgets[0];
  EXPECT_EQ(Menu->GetClass(), GetParam().MenuClass());
  EXPECT_EQ(Menu->GetOwningPlayer(), Player());
  const FInputModeState& Mode = Player()->GetInputMode();
  EXPECT_EQ(Mode.Kind, FInputModeState::EKind::GameAndUI);
  EXPECT_EQ(Mode.WidgetToFocus, Menu);
  EXPECT_EQ(Mode.MouseLockMode, EMouseLockMode::DoNotLock);
  EXPECT_TRUE(Mode.bHideCursorDuringCapture);

  // Its z-order is 0: a widget at -1 goes below it and one added later at 0 above it.
  UUserWidget* Below = NewObject<UUserWidget>(Player());
  UUserWidget* Above = NewObject<UUserWidget>(Player());
  Below->AddToViewport(-1);
  Above->AddToViewport(0);
  EXPECT_EQ(FGameViewport::Get().GetWidgets(), (TArray<UUserWidget*>{Below, Menu, Above}));
  EXPECT_TRUE(LogProblems().empty()) << Describe(LogProblems());
}

TEST_P(HudTest, WithoutAnOwnerItBeginsPlayQuietlyAndShowsNothing) {
  const TArray<UUserWidget*> WidgetsBefore = FGameViewport::Get().GetWidgets();
  const FInputModeState ModeBefore = Player()->GetInputMode();
  FOutputLog::Get().Clear();
  // The world has begun play, so the new HUD begins play as it is spawned.
  auto* Ownerless = World()->SpawnActor<AHUD>(GetParam().HudClass());
  ASSERT_NE(Ownerless, nullptr);
  EXPECT_TRUE(Ownerless->HasActorBegunPlay());
  EXPECT_EQ(Ownerless->PlayerOwner, nullptr);
  ExpectHudDefaults(*Ownerless);
  TickFrames(1);

  EXPECT_EQ(FGameViewport::Get().GetWidgets(), WidgetsBefore);
  EXPECT_EQ(Player()->GetInputMode().Kind, ModeBefore.Kind);
  EXPECT_EQ(Player()->GetInputMode().WidgetToFocus, ModeBefore.WidgetToFocus);
  EXPECT_TRUE(LogProblems().empty()) << Describe(LogProblems());
}

INSTANTIATE_TEST_SUITE_P(Huds, HudTest, ::testing::ValuesIn(HudCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
