// The engine's state is one object: one reset returns every part to where a process starts.

#include "Engine/GameUserSettings.h"
#include "UMG/UMGSequencePlayer.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

class EngineStateTest : public EngineTest::FEngineFixture {};

}  // namespace

TEST_F(EngineStateTest, ResetReturnsEveryPartToTheStart) {
  // Slightly more than the three-second intro, so the menu is up and the two clicks below can
  // reach their buttons.
  AdvanceSeconds(3.1f);
  ASSERT_TRUE(Click("pulsante_qualitagrafica"));
  ASSERT_TRUE(Click("pulsante_qualitagrafica_hd"));
  FViewportInput::Get().PressKey(EKeys::W);
  // These three checks show there is something to clear: without them the empty results after the
  // reset could come from an engine that never filled up.
  ASSERT_NE(World(), nullptr);
  ASSERT_FALSE(FGameViewport::Get().GetWidgets().empty());
  ASSERT_FALSE(FEngine::Get().GetChangeTrace().Entries().empty());

  GetEngineState().Reset();
  EXPECT_EQ(World(), nullptr);
  EXPECT_FALSE(FEngine::Get().IsInitialized());
  EXPECT_EQ(UGameUserSettings::GetGameUserSettings(), nullptr);
  EXPECT_TRUE(FGameViewport::Get().GetWidgets().empty());
  EXPECT_FALSE(FGameViewport::Get().HasPointer());
  EXPECT_EQ(FGameViewport::Get().GetHoveredButton(), nullptr);
  EXPECT_TRUE(FGameViewport::Get().GetPlayedSounds().empty());
  EXPECT_TRUE(WidgetAnimationPlayerList().empty());
  EXPECT_TRUE(FEngine::Get().GetChangeTrace().Entries().empty());
  EXPECT_TRUE(FEngine::Get().GetInputAxisMappings().empty());
  EXPECT_TRUE(ConsoleHistory().empty());
  EXPECT_TRUE(FOutputLog::Get().Lines().empty());
  // The click on the hd button had moved the resolution to 1280x720, so finding 1920x1080 here
  // shows that the reset restored it.
  EXPECT_EQ(FEngine::Get().GetSystemResolution(), (FIntPoint{1920, 1080}));
  // And the engine starts again from there.
  EXPECT_TRUE(StartEngine());
  EXPECT_EQ(MapName(), "avvio");
}

// A controller made after start-up reads the mappings the engine loaded, not the file.
TEST_F(EngineStateTest, ControllersTakeTheMappingsTheEngineLoaded) {
  const fs::path Content = SavedDir / "content";
  fs::copy(QUORVELLA_CONTENT_DIR, Content, fs::copy_options::recursive);
  // The engine restarts on a copy of the content below SavedDir, which lets the test delete a
  // configuration file without touching the bundled one.
  StopEngine();
  FEngineStartup Startup;
  Startup.ContentDir = Content.string();
  Startup.SavedDir = SavedDir.string();
  ASSERT_TRUE(EngineLoop::Init(Startup));
  const TArray<FInputAxisKeyMapping> Loaded = FEngine::Get().GetInputAxisMappings();
  ASSERT_FALSE(Loaded.empty());
  // With the file gone before the travel, mappings found on the new level's controller must come
  // from what the engine already held in memory.
  fs::remove(Content / "Config" / "DefaultInput.ini");
  FEngine::Get().SetClientTravel("navigazione01");
  TickFrames(1);
  ASSERT_EQ(MapName(), "navigazione01");
  const TArray<FInputAxisKeyMapping>& Mappings = Player()->GetPlayerInput()->AxisMappings;
  // The sizes must match before the loop, which indexes both arrays with the same counter.
  ASSERT_EQ(Mappings.size(), Loaded.size());
  for (size_t Index = 0; Index < Loaded.size(); ++Index) {
    EXPECT_EQ(Mappings[Index].AxisName, Loaded[Index].AxisName) << Index;
    EXPECT_EQ(Mappings[Index].Key, Loaded[Index].Key) << Index;
    EXPECT_EQ(Mappings[Index].Scale, Loaded[Index].Scale) << Index;
  }
}
