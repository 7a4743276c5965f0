// The launch menu's resolution and quality buttons, clicked by the visitor: the console command,
// the settings applied and saved, and what the next start reads back; and the menu without a
// settings object.

#include "Engine/GameUserSettings.h"
#include "LaunchMenuFixture.h"
#include "support/QualityLevels.h"
#include "support/SettingsButtons.h"

using namespace StartupTest;
using EngineTest::Describe;
using FQualityLevels = UGameUserSettings::FQualityLevels;
using namespace TestSupport;
namespace fs = std::filesystem;

namespace {

// Table rows appear by name in failure messages.
template <typename TCase>
requires requires(const TCase& Case) {
  // Limits the template to types with a Name member; unconstrained it would also accept types
  // without one and then fail to compile in its body.
  Case.Name;
}
void PrintTo(const TCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

class LaunchMenuSettingsButtonTest : public FLaunchMenuFixture,
                                     public ::testing::WithParamInterface<FSettingsButtonCase> {};

}  // namespace

TEST_P(LaunchMenuSettingsButtonTest, ClickAppliesSavesAndTheNextStartReadsItBack) {
  const FSettingsButtonCase& Case = GetParam();
  ASSERT_TRUE(OpenOptions());
  UGameUserSettings* Settings = UGameUserSettings::GetGameUserSettings();
  ASSERT_NE(Settings, nullptr);
  // Quality and window mode start from fixed values, so the expected result of a click does not
  // depend on what the engine loaded at start-up.
  TestSupport::SetAllQuality(*Settings, StartQuality);
  Settings->SetFullscreenMode(StartWindowMode);
  const int AppliesBefore = Settings->ApplyCount;
  const std::vector<std::string> HistoryBefore = ConsoleHistory();
  // Searching from this position keeps an "Applied" line logged before the click from being taken
  // for the one the click causes.
  const size_t LogStart = FOutputLog::Get().Lines().size();

  ASSERT_TRUE(Click(Case.Button));

  // Case.Command is null for a button that sends no console command. Such a button must leave the
  // window mode at StartWindowMode, while one with a command must end in fullscreen.
  const EWindowMode WindowMode = Case.Command ? EWindowMode::Fullscreen : StartWindowMode;
  EXPECT_EQ(Settings->ApplyCount, AppliesBefore + 1);
  EXPECT_EQ(Settings->GetScreenResolution(), Case.Resolution);
  EXPECT_EQ(Settings->GetFullscreenMode(), WindowMode);
  EXPECT_EQ(Settings->GetQualityLevels(), Case.Quality);
  EXPECT_EQ(Settings->AppliedQuality, Case.Quality);
  EXPECT_EQ(FEngine::Get().GetSystemResolution(), Case.Resolution);
  const std::optional<size_t> Applied = FindLog("Applied", LogStart);
  ASSERT_TRUE(Applied) << Describe(FOutputLog::Get().Lines());
  if (Case.Command) {
    // Comparing the whole history, old entries plus one, catches a command sent twice as well as a
    // missing one.
    std::vector<std::string> Expected = HistoryBefore;
    Expected.push_back(Case.Command);
    EXPECT_EQ(ConsoleHistory(), Expected);
    // The command runs first; the window mode is set before the settings are applied.
    const std::optional<size_t> Command = FindLog(std::string("Cmd: ") + Case.Command, LogStart);
    ASSERT_TRUE(Command);
    // Both values are positions in the same log, so the smaller one was written first.
    EXPECT_LT(*Command, *Applied);
    EXPECT_NE(FOutputLog::Get().Lines()[*Applied].Message.find(
                  fmt::format("Applied {}x{} Fullscreen", Case.Resolution.X, Case.Resolution.Y)),
              std::string::npos)
        << FOutputLog::Get().Lines()[*Applied].Message;
  } else {
    EXPECT_EQ(ConsoleHistory(), HistoryBefore);
  }
  EXPECT_EQ(LogProblems().size(), 0u) << Describe(LogProblems());

  // The restart makes the values below come from what was saved. The settings pointer is fetched
  // again because the earlier one belongs to the engine that was stopped.
  StopEngine();
  ASSERT_TRUE(StartEngine());
  UGameUserSettings* ReadBack = UGameUserSettings::GetGameUserSettings();
  ASSERT_NE(ReadBack, nullptr);
  EXPECT_EQ(ReadBack->GetScreenResolution(), Case.Resolution);
  EXPECT_EQ(ReadBack->GetFullscreenMode(), WindowMode);
  EXPECT_EQ(ReadBack->GetQualityLevels(), Case.Quality);
  EXPECT_EQ(FEngine::Get().GetSystemResolution(), Case.Resolution);
}

INSTANTIATE_TEST_SUITE_P(Buttons, LaunchMenuSettingsButtonTest,
                         ::testing::ValuesIn(SettingsButtonCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

using LaunchMenuWithoutSettingsTest = FLaunchMenuFixture;

TEST_F(LaunchMenuWithoutSettingsTest, ButtonsStillSendTheirCommandsAndTheQuitStillQuits) {
  ASSERT_TRUE(OpenOptions());
  // Released after the options column is open, so the buttons are reached in the usual way and
  // meet the missing object only when they are clicked.
  ReleaseEngineGameUserSettings();
  TickFrames(1);
  ASSERT_EQ(UGameUserSettings::GetGameUserSettings(), nullptr);
  const size_t HistoryStart = ConsoleHistory().size();

  ASSERT_TRUE(Click("pulsante_qualitagrafica_hd"));
  // With no settings object this quality button has nothing to change. It also sends no command,
  // which is why the expected list below goes straight from r.setres to the two commands of the
  // quit.
  ASSERT_TRUE(Click("pulsante_qualitagrafica_media"));
  TickFrames(1);
  ASSERT_TRUE(Click("pulsante_chiudiprogramma_desktop"));

  EXPECT_EQ(std::vector<std::string>(ConsoleHistory().begin() + long(HistoryStart),
                                     ConsoleHistory().end()),
            (std::vector<std::string>{"r.setres 1280x720", "EnableAllScreenMessages", "quit"}));
  // The console command sets the engine's resolution by itself, so 1280x720 is reached even though
  // no settings were applied.
  EXPECT_EQ(FEngine::Get().GetSystemResolution(), (FIntPoint{1280, 720}));
  EXPECT_TRUE(FEngine::Get().IsQuitRequested());
  EXPECT_EQ(FOutputLog::Get().Count("LogGameUserSettings", "Applied"), 0);
  // Neither the clicks nor the quit may write a settings file when there is no object to save.
  EXPECT_FALSE(fs::exists(SettingsFile()));
  EXPECT_EQ(LogProblems().size(), 0u) << Describe(LogProblems());
}
