// The in-game menus' own resolution and quality buttons, clicked by the visitor in the walkthrough
// and on the floor plan: each sets what the launch menu's button of the same name sets.

#include <tuple>

#include "Engine/GameUserSettings.h"
#include "InGameMenuFixture.h"
#include "support/QualityLevels.h"
#include "support/SettingsButtons.h"

using namespace WalkthroughTest;
using TestSupport::FSettingsButtonCase;

namespace {

// Runs each menu variant with each settings button. The first tuple element picks the level and
// the menu, the second the button and the outcome expected of it.
class InGameMenuSettingsTest
    : public FInGameMenuFixture,
      public ::testing::WithParamInterface<std::tuple<FInGameMenuVariant, FSettingsButtonCase>> {
 protected:
  const FInGameMenuVariant& Variant() const override { return std::get<0>(GetParam()); }
};

TEST_P(InGameMenuSettingsTest, TheClickSetsTheResolutionOrTheQualityAndAppliesThem) {
  const FSettingsButtonCase& Case = std::get<1>(GetParam());
  // The settings buttons are in a column that opens last: the instructions are closed, the menu is
  // opened, then the settings.
  ASSERT_TRUE(
      ClickInTurn({"pulsante_chiudiistruzioni", "pulsante_menu", "pulsante_qualitagrafica"}));
  UGameUserSettings* Settings = UGameUserSettings::GetGameUserSettings();
  ASSERT_NE(Settings, nullptr);
  // The start values are written before the apply count and the console history are read, so the
  // differences checked below come from the one click.
  TestSupport::SetAllQuality(*Settings, TestSupport::StartQuality);
  Settings->SetFullscreenMode(TestSupport::StartWindowMode);
  Settings->SetScreenResolution(TestSupport::StartResolution);
  const int AppliesBefore = Settings->ApplyCount;
  std::vector<std::string> ExpectedHistory = ConsoleHistory();
  // A null Command means the button runs no console command. The history must then stay as it was,
  // and so must the window mode; with a command the mode becomes fullscreen.
  if (Case.Command) ExpectedHistory.push_back(Case.Command);

  ASSERT_TRUE(ClickInTurn({Case.Button}));

  EXPECT_EQ(Settings->ApplyCount, AppliesBefore + 1);
  EXPECT_EQ(Settings->GetScreenResolution(), Case.Resolution);
  EXPECT_EQ(Settings->GetFullscreenMode(),
            Case.Command ? EWindowMode::Fullscreen : TestSupport::StartWindowMode);
  EXPECT_EQ(Settings->GetQualityLevels(), Case.Quality);
  EXPECT_EQ(FEngine::Get().GetSystemResolution(), Case.Resolution);
  EXPECT_EQ(ConsoleHistory(), ExpectedHistory);
  EXPECT_EQ(MapName(), Variant().Map) << "the menu stays in its level";
}

INSTANTIATE_TEST_SUITE_P(Buttons, InGameMenuSettingsTest,
                         ::testing::Combine(::testing::ValuesIn(InGameMenuVariants),
                                            ::testing::ValuesIn(TestSupport::SettingsButtonCases)),
                         [](const auto& Info) {
                           // The two names are joined without a separator, because a gtest
                           // parameter name may hold only letters, digits and underscores and must
                           // be unique in its suite.
                           return std::string(std::get<0>(Info.param).Name) +
                                  std::get<1>(Info.param).Name;
                         });

}  // namespace
