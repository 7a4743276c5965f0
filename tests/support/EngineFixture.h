#pragma once
// A running engine for tests that drive the program as a visitor does: the repository's content
// (or a test's own) with a fresh saved directory per test, the fixed-step clock advanced frame by
// frame, the pointer and the left mouse button on widgets found on the screen by name or on
// components of the scene, and the screen read back. No pointing or click advances the clock.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Log.h"
#include "Engine/Actor.h"
#include "Engine/ActorComponent.h"
#include "Engine/Console.h"
#include "Engine/Controller.h"
#include "Engine/Engine.h"
#include "Engine/ScenePick.h"
#include "Engine/World.h"
#include "Launch/EngineLoop.h"
#include "Launch/EngineState.h"
#include "Launch/ViewportInput.h"
#include "UMG/GameViewport.h"
#include "UMG/UserWidget.h"

// Colours read in failure messages as (R, G, B, A).
inline std::ostream& operator<<(std::ostream& Out, const FLinearColor& Color) {
  return Out << "(" << Color.R << ", " << Color.G << ", " << Color.B << ", " << Color.A << ")";
}

namespace EngineTest {

namespace fs = std::filesystem;

// Off the window: the pointer there is over nothing.
inline constexpr FVector2D PointerOffScreen{-10, -10};

class FEngineFixture : public ::testing::Test {
 protected:
  // The map the engine starts at; empty for the config's default map.
  virtual std::string StartMap() const { return {}; }
  // The content the engine starts on.
  virtual std::string ContentDir() const { return QUORVELLA_CONTENT_DIR; }
  // False for a fixture that writes its content first and starts the engine itself.
  virtual bool StartsInSetUp() const { return true; }

  void SetUp() override {
    const ::testing::TestInfo* Test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string Name = std::string(Test->test_suite_name()) + "-" + Test->name();
    for (char& Character : Name) {
      if (!std::isalnum(static_cast<unsigned char>(Character))) Character = '_';
    }
    SavedDir = fs::temp_directory_path() / ("quorvella-" + Name + "-" + std::to_string(::getpid()) +
                                            "-" + std::to_string(NextSavedDirNumber()));
    fs::remove_all(SavedDir);
    fs::create_directories(SavedDir);
    if (StartsInSetUp()) {
      ASSERT_TRUE(StartEngine()) << "the engine did not start on " << ContentDir();
    }
  }

  void TearDown() override {
    if (bStarted) StopEngine();
    std::error_code Ignored;
    fs::remove_all(SavedDir, Ignored);
  }

  // Starts the engine afresh on the content with this test's saved directory; the log starts
  // empty, the pointer is off the window and no sound has played.
  bool StartEngine() {
    GetEngineState().Reset();
    FEngineStartup Startup;
    Startup.ContentDir = ContentDir();
    Startup.SavedDir = SavedDir.string();
    Startup.Map = StartMap();
    bStarted = EngineLoop::Init(Startup);
    FViewportInput::Get().ReleaseAll();
    FViewportInput::Get().MovePointerTo(PointerOffScreen);
    return bStarted;
  }

  void StopEngine() {
    FViewportInput::Get().ReleaseAll();
    EngineLoop::Exit();
    bStarted = false;
  }

  // The clock.
  static void TickFrames(int Frames) {
    for (int Frame = 0; Frame < Frames; ++Frame) FEngine::Get().Tick();
  }
  static void AdvanceSeconds(float Seconds) { FEngine::Get().AdvanceSeconds(Seconds); }
  static float FrameSeconds() { return FEngine::Get().GetFixedDeltaSeconds(); }
  static uint64 FrameNumber() { return FEngine::Get().GetFrameNumber(); }

  // The world.
  static UWorld* World() { return FEngine::Get().GetWorld(); }
  static std::string MapName() { return World() ? World()->GetMapName() : std::string(); }
  static APlayerController* Player() {
    return World() ? World()->GetFirstPlayerController() : nullptr;
  }

  // The screen. A widget is shown when it is drawn: neither it nor an ancestor Hidden or Collapsed.
  static UWidget* FindShown(std::string_view Name) {
    return FGameViewport::Get().FindVisibleWidgetByName(FName(std::string(Name)));
  }
  static bool IsShown(std::string_view Name) { return FindShown(Name) != nullptr; }
  static std::optional<FWidgetLine> ScreenLine(std::string_view Name) {
    for (const FWidgetLine& Line : FGameViewport::Get().DescribeScreen()) {
      if (Line.Name == FName(std::string(Name))) return Line;
    }
    return std::nullopt;
  }
  // The first widget of the class in the viewport, bottom first.
  template <typename TWidget>
  static TWidget* ViewportWidget() {
    for (UUserWidget* Widget : FGameViewport::Get().GetWidgets()) {
      if (auto* Found = Cast<TWidget>(Widget)) return Found;
    }
    return nullptr;
  }

  // The pointer and the left mouse button. PointAt and Click fail (false) when no widget of
  // that name is shown; neither advances the clock.
  static bool PointAt(std::string_view Name) {
    const std::optional<FVector2D> Centre = FGameViewport::Get().GetWidgetCenter(FindShown(Name));
    if (!Centre) return false;
    FViewportInput::Get().MovePointerTo(*Centre);
    return true;
  }
  static void PointAt(FVector2D LayoutPoint) { FViewportInput::Get().MovePointerTo(LayoutPoint); }
  static void PointAway() { FViewportInput::Get().MovePointerTo(PointerOffScreen); }
  static void ClickHere() {
    FViewportInput::Get().PressKey(EKeys::LeftMouseButton);
    FViewportInput::Get().ReleaseKey(EKeys::LeftMouseButton);
  }
  static bool Click(std::string_view Name) {
    if (!PointAt(Name)) return false;
    ClickHere();
    return true;
  }

  // The scene: placed actors by name, their components as "actor.component".
  static AActor* FindActor(std::string_view Name) {
    for (AActor* Actor : World()->GetActors()) {
      if (IsValid(Actor) && Actor->GetName() == Name) return Actor;
    }
    return nullptr;
  }
  template <typename TComponent = USceneComponent>
  static TComponent* FindComponent(std::string_view Path) {
    const size_t Dot = Path.find('.');
    AActor* Actor = FindActor(Path.substr(0, Dot));
    if (!Actor || Dot == std::string_view::npos) return nullptr;
    for (UActorComponent* Component : Actor->GetComponents()) {
      if (IsValid(Component) && Component->GetName() == Path.substr(Dot + 1))
        return Cast<TComponent>(Component);
    }
    return nullptr;
  }
  // The pointer onto a component's projected centre; false when it is not on the screen.
  static bool PointAtComponent(std::string_view Path) {
    auto* Primitive = FindComponent<UPrimitiveComponent>(Path);
    if (!Primitive) return false;
    const std::optional<FVector> Centre = GetPrimitiveBoundsCenter(*Primitive);
    const std::optional<FSceneView> View =
        GetPlayerView(Player(), FGameViewport::Get().GetLayoutSize());
    if (!Centre || !View) return false;
    const FProjectedPoint Point = ProjectWorldToScreen(*View, *Centre);
    if (Point.Where != EProjection::OnScreen) return false;
    FViewportInput::Get().MovePointerTo(Point.ScreenPoint);
    return true;
  }
  static bool ClickComponent(std::string_view Path) {
    if (!PointAtComponent(Path)) return false;
    ClickHere();
    return true;
  }

  // The console and the log.
  static const std::vector<std::string>& ConsoleHistory() {
    return FEngine::Get().GetConsole().History();
  }
  static std::vector<FLogLine> LogProblems() {
    std::vector<FLogLine> Problems;
    for (const FLogLine& Line : FOutputLog::Get().Lines()) {
      if (Line.Verbosity <= ELogVerbosity::Warning) Problems.push_back(Line);
    }
    return Problems;
  }
  // The position of the first log line from From on whose message contains the text.
  static std::optional<size_t> FindLog(std::string_view Contains, size_t From = 0) {
    const auto& Lines = FOutputLog::Get().Lines();
    for (size_t Index = From; Index < Lines.size(); ++Index) {
      if (Lines[Index].Message.find(Contains) != std::string::npos) return Index;
    }
    return std::nullopt;
  }

  fs::path SettingsFile() const { return SavedDir / "Config" / "GameUserSettings.ini"; }

  fs::path SavedDir;
  bool bStarted = false;

 private:
  static int NextSavedDirNumber() {
    static int Number = 0;
    return Number++;
  }
};

// Log lines as text for a failure message.
template <typename TLines>
std::string Describe(const TLines& Lines) {
  std::string Text;
  for (const FLogLine& Line : Lines) Text += Line.Category + ": " + Line.Message + "\n";
  return Text;
}

}  // namespace EngineTest
