// The launch menu's layout as a deployment sets it in the content's DefaultGame.ini, seen
// through the program as a person would run it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "Launch/EngineLoop.h"
#include "UMG/Button.h"
#include "UMG/GameViewport.h"
#include "asset_data/blueprint/navigazione/navigazione_widget.h"
#include "support/RunProgram.h"

namespace fs = std::filesystem;

namespace {

class DeploymentConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static int Counter = 0;
    // The process id keeps test programs running side by side apart, and the counter does the same
    // for tests within one process.
    Root = fs::temp_directory_path() /
           ("quorvella-deployment-" + std::to_string(::getpid()) + "-" + std::to_string(Counter++));
    fs::remove_all(Root);
    fs::create_directories(Root);
    fs::copy(QUORVELLA_CONTENT_DIR, Root / "content", fs::copy_options::recursive);
  }
  void TearDown() override {
    std::error_code Ignored;
    // The overload with an error code does not throw, so a failed cleanup cannot end the test run.
    fs::remove_all(Root, Ignored);
  }
  // The screen once the intro has faded in, with this game configuration (none: the shipped one).
  std::string ScreenWith(const std::optional<std::string>& GameIni) const {
    // With no value the file stays as it is on disk, including what an earlier call wrote. The
    // shipped configuration can therefore only be seen before the first call that passes a text;
    // an empty string truncates the file.
    if (GameIni)
      std::ofstream(Root / "content/Config/DefaultGame.ini", std::ios::trunc) << *GameIni;
    const TestSupport::FRunResult Result = TestSupport::RunProgram(
        {.Script = "wait 3.1\nscreen\n", .ContentDir = (Root / "content").string()});
    // An EXPECT is used because the ASSERT macros return without a value, which a function
    // returning a string does not allow.
    EXPECT_EQ(Result.ExitStatus, 0) << Result.Output;
    return Result.Output;
  }
  fs::path Root;
};

// The heading ends in a newline, so keys can be appended to it directly.
constexpr const char* Section = "[/Game/asset_data/blueprint/avvio/avvio_widget.avvio_widget_C]\n";

TEST_F(DeploymentConfigTest, TheLaunchMenuLayoutFollowsTheDeployment) {
  struct FCase {
    const char* What;
    std::optional<std::string> GameIni;
    bool bWeb;
  };
  // The shipped case must stay first, since all cases share one content folder and the later ones
  // overwrite the file. The last case sets only the pc flag, to a word that is no bool, and
  // expects the desktop layout.
  const FCase Cases[] = {
      {"the shipped configuration", std::nullopt, false},
      {"no configuration", "", false},
      {"browser", std::string(Section) + "compila per pc=False\ncompila per web=True\n", true},
      {"letter case of the values",
       std::string(Section) + "compila per pc=false\ncompila per web=TRUE\n", true},
      {"a value that is not a bool keeps the default",
       std::string(Section) + "compila per pc=forse\n", false},
  };
  for (const FCase& Case : Cases) {
    SCOPED_TRACE(Case.What);
    const std::string Screen = ScreenWith(Case.GameIni);
    // Looking for the clickable mark as well as the name means that a button merely listed on the
    // screen does not count.
    const bool bWebQuit =
        Screen.find("pulsante_chiudiprogramma_web (Button) [clickable]") != std::string::npos;
    const bool bDesktopQuit =
        Screen.find("pulsante_chiudiprogramma_desktop (Button) [clickable]") != std::string::npos;
    const bool bOptions =
        Screen.find("pulsante_qualitagrafica (Button) [clickable]") != std::string::npos;
    EXPECT_EQ(bWebQuit, Case.bWeb) << Screen;
    EXPECT_EQ(bDesktopQuit, !Case.bWeb) << Screen;
    EXPECT_EQ(bOptions, !Case.bWeb) << Screen;
    EXPECT_NE(Screen.find("testo_avviaesperienza01 (TextBlock) \"Camera Matrimoniale\""),
              std::string::npos);
  }
}

}  // namespace

namespace {

// The in-game menus read the same flags from their own sections.
TEST_F(DeploymentConfigTest, TheInGameMenuLayoutFollowsTheDeployment) {
  // Only the in-game widget's section is written, so flags read from the launch menu's section
  // could not make this test pass.
  std::ofstream(Root / "content/Config/DefaultGame.ini", std::ios::trunc)
      << "[/Game/asset_data/blueprint/navigazione/navigazione_widget.navigazione_widget_C]\n"
         "compila per pc=False\ncompila per web=True\n";
  // Here the engine runs inside the test process, which lets the checks read the widget's fields
  // instead of printed text.
  FEngineStartup Startup;
  Startup.ContentDir = (Root / "content").string();
  Startup.SavedDir = (Root / "saved").string();
  Startup.Map = "navigazione01";
  ASSERT_TRUE(EngineLoop::Init(Startup));
  navigazione_widget_C* Menu = nullptr;
  for (UUserWidget* Widget : FGameViewport::Get().GetWidgets()) {
    if (auto* Found = Cast<navigazione_widget_C>(Widget)) Menu = Found;
  }
  ASSERT_NE(Menu, nullptr);
  EXPECT_FALSE(Menu->compila_per_pc);
  EXPECT_TRUE(Menu->compila_per_web);
  EXPECT_EQ(Menu->pulsante_qualitagrafica->GetVisibility(), ESlateVisibility::Collapsed);
  // The first run has to end before the file is rewritten and Init is called again, so that the
  // second start reads the new configuration.
  EngineLoop::Exit();

  // Without the section the desktop layout stays.
  std::ofstream(Root / "content/Config/DefaultGame.ini", std::ios::trunc) << "";
  ASSERT_TRUE(EngineLoop::Init(Startup));
  for (UUserWidget* Widget : FGameViewport::Get().GetWidgets()) {
    if (auto* Found = Cast<navigazione_widget_C>(Widget)) Menu = Found;
  }
  EXPECT_TRUE(Menu->compila_per_pc);
  EXPECT_FALSE(Menu->compila_per_web);
  EngineLoop::Exit();
}

}  // namespace
