// The launch menu's resolution and quality buttons, clicked by the visitor: the console command,
// the settings applied and saved, and what the next start reads back; and the menu without a
// settings object.

#include "Engine/GameUserSettings.h"
#include "LaunchMenuFixture.h"
#include "support/QualityLevels.h"

using namespace StartupTest;
using EngineTest::Describe;
using FQualityLevels = UGameUserSettings::FQualityLevels;
namespace fs = std::filesystem;

namespace {

// Table rows appear by name in failure messages.
template <typename TCase>
requires requires(const TCase& Case) {
  Case.Name;
}
void PrintTo(const TCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

struct FSettingsButtonCase {
  const char* Name;
  const char* Button;
  // Resolution buttons: the command and the resolution; quality buttons: none and the levels.
  const char* Command;
  FIntPoint Resolution;
  FQualityLevels Quality;
};

// The state each case starts from, so that every value a button writes is a change.
const FQualityLevels StartQuality{0, 0, 0, 0, 0, 0, 0, 0};
constexpr EWindowMode StartWindowMode = EWindowMode::Windowed;
constexpr FIntPoint StartResolution{1920, 1080};

const FSettingsButtonCase SettingsButtonCases[] = {
    {"FullHD", "pulsante_qualitagrafica_fullhd", "r.setres 1920x1080", {1920, 1080}, StartQuality},
    {"HalfHD", "pulsante_qualitagrafica_halfhd", "r.setres 1536x864", {1536, 864}, StartQuality},
    {"HD", "pulsante_qualitagrafica_hd", "r.setres 1280x720", {1280, 720}, StartQuality},
    {"Fotorealistica",
     "pulsante_qualitagrafica_fotorealistica",
     nullptr,
     StartResolution,
     {4, 4, 4, 4, 4, 4, 4, 4}},
    {"MoltoAlta",
     "pulsante_qualitagrafica_moltoalta",
     nullptr,
     StartResolution,
     {3, 3, 3, 3, 3, 3, 3, 3}},
    {"Alta", "pulsante_qualitagrafica_alta", nullptr, StartResolution, {2, 2, 2, 2, 2, 2, 2, 2}},
    // Visual effects stay at 2.
    {"Media", "pulsante_qualitagrafica_media", nullptr, StartResolution, {1, 1, 1, 1, 1, 2, 1, 1}},
};

class LaunchMenuSettingsButtonTest : public FLaunchMenuFixture,
                                     public ::testing::WithParamInterface<FSettingsButtonCase> {};

}  // namespace

TEST_P(LaunchMenuSettingsButtonTest, ClickAppliesSavesAndTheNextStartReadsItBack) {
  const FSettingsButtonCase& Case = GetParam();
  ASSERT_TRUE(OpenOptions());
  UGameUserSettings* Settings = UGameUserSettings::GetGameUserSettings();
  ASSERT_NE(Settings, nullptr);
  TestSupport::SetAllQuality(*Settings, StartQuality);
  Settings->SetFullscreenMode(StartWindowMode);
  const int AppliesBefore = Settings->ApplyCount;
  const std::vector<std::string> HistoryBefore = ConsoleHistory();
  const size_t LogStart = FOutputLog::Get().Lines().size();

  ASSERT_TRUE(Click(Case.Button));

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
    std::vector<std::string> Expected = HistoryBefore;
    Expected.push_back(Case.Command);
    EXPECT_EQ(ConsoleHistory(), Expected);
    // The command runs first; the window mode is set before the settings are applied.
    const std::optional<size_t> Command = FindLog(std::string("Cmd: ") + Case.Command, LogStart);
    ASSERT_TRUE(Command);
    EXPECT_LT(*Command, *Applied);
    EXPECT_NE(FOutputLog::Get().Lines()[*Applied].Message.find(
                  fmt::format("Applied {}x{} Fullscreen", Case.Resolution.X, Case.Resolution.Y)),
              std::string::npos)
        << FOutputLog::Get().Lines()[*Applied].Message;
  } else {
    EXPECT_EQ(ConsoleHistory(), HistoryBefore);
  }
  EXPECT_EQ(LogProblems().size(), 0u) << Describe(LogProblems());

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
  ReleaseEngineGameUserSettings();
  TickFrames(1);
  ASSERT_EQ(UGameUserSettings::GetGameUserSettings(), nullptr);
  const size_t HistoryStart = ConsoleHistory().size();

  ASSERT_TRUE(Click("pulsante_qualitagrafica_hd"));
  ASSERT_TRUE(Click("pulsante_qualitagrafica_media"));
  TickFrames(1);
  ASSERT_TRUE(Click("pulsante_chiudiprogramma_desktop"));

  EXPECT_EQ(std::vector<std::string>(ConsoleHistory().begin() + long(HistoryStart),
                                     ConsoleHistory().end()),
            (std::vector<std::string>{"r.setres 1280x720", "EnableAllScreenMessages", "quit"}));
  EXPECT_EQ(FEngine::Get().GetSystemResolution(), (FIntPoint{1280, 720}));
  EXPECT_TRUE(FEngine::Get().IsQuitRequested());
  EXPECT_EQ(FOutputLog::Get().Count("LogGameUserSettings", "Applied"), 0);
  EXPECT_FALSE(fs::exists(SettingsFile()));
  EXPECT_EQ(LogProblems().size(), 0u) << Describe(LogProblems());
}
