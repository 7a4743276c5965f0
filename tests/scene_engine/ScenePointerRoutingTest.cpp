#include <gtest/gtest.h>

#include "Engine/Controller.h"
#include "Engine/Engine.h"
#include "Engine/ScenePick.h"
#include "Engine/StaticMeshComponent.h"
#include "Engine/World.h"
#include "Launch/EngineLoop.h"
#include "Launch/EngineState.h"
#include "Launch/ViewportInput.h"
#include "PointerRecorder.h"
#include "SceneTestContent.h"
#include "UMG/GameViewport.h"

namespace {

// The visitor's way: the engine running on the small room, the pointer and the left button
// through the input routing, frames through the engine's tick.
class ScenePointerRoutingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GetEngineState().Reset();
    FEngineStartup Startup;
    Startup.ContentDir = Content.ContentDir();
    Startup.SavedDir = Content.SavedDir();
    Startup.Map = "stanzaprova";
    ASSERT_TRUE(EngineLoop::Init(Startup));
    UWorld* World = FEngine::Get().GetWorld();
    for (AActor* Actor : World->GetActors()) {
      if (Actor->GetName() == "davanti") {
        Cube = Cast<UStaticMeshComponent>(Actor->GetDefaultSubobjectByName(FName("faccia")));
      }
    }
    ASSERT_NE(Cube, nullptr);
    Log = NewObject<UPointerRecorder>(World);
    // Only the test refers to the log: rooted, it outlives the collections between frames.
    Log->AddToRoot();
    Log->Watch(Cube);
  }
  void TearDown() override {
    if (Log) Log->RemoveFromRoot();
    FViewportInput::Get().ReleaseAll();
    EngineLoop::Exit();
  }
  static APlayerController* Player() {
    return FEngine::Get().GetWorld()->GetFirstPlayerController();
  }
  FVector2D CubeOnScreen() const {
    const auto View = GetPlayerView(Player(), FGameViewport::Get().GetLayoutSize());
    return ProjectWorldToScreen(*View, *GetPrimitiveBoundsCenter(*Cube)).ScreenPoint;
  }
  static void Frames(int Count) {
    for (int Frame = 0; Frame < Count; ++Frame) FEngine::Get().Tick();
  }

  SceneTest::FSceneTestContent Content{"scene-pointer"};
  UStaticMeshComponent* Cube = nullptr;
  UPointerRecorder* Log = nullptr;
};

TEST_F(ScenePointerRoutingTest, HoverClickAndTheViewTurningUnderAStillPointer) {
  FViewportInput& Input = FViewportInput::Get();
  Input.MovePointerTo(CubeOnScreen());
  Input.PressKey(EKeys::LeftMouseButton);
  Input.ReleaseKey(EKeys::LeftMouseButton);
  EXPECT_EQ(Log->Events, (TArray<std::string>{"over faccia", "click faccia"}));

  // The view turns away under the still pointer, then back; a hidden cube still takes it.
  const FRotator Ahead = Player()->GetControlRotation();
  Player()->SetControlRotation({0, 180, 0});
  Frames(2);
  Cube->SetVisibility(false);
  Player()->SetControlRotation(Ahead);
  Frames(2);
  EXPECT_EQ(Log->Events,
            (TArray<std::string>{"over faccia", "click faccia", "out faccia", "over faccia"}));

  // Without collision the cube is no longer under the pointer.
  Cube->SetCollisionEnabled(ECollisionEnabled::NoCollision);
  Frames(1);
  Input.PressKey(EKeys::LeftMouseButton);
  Input.ReleaseKey(EKeys::LeftMouseButton);
  EXPECT_EQ(Log->Events, (TArray<std::string>{"over faccia", "click faccia", "out faccia",
                                              "over faccia", "out faccia"}));
}

}  // namespace
