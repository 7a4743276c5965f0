/*
 * Checks how a point on the screen becomes a picked component and how changes of that pick become
 * pointer events. The fixture builds a world with a player at the origin and places cubes that
 * share one mesh. Picking tests turn the screen point into a ray from the view's origin, while
 * event tests drive the pointer and compare what the shared recorder has collected. Since the
 * recorder keeps adding to one list, each comparison covers the whole test so far.
 */
#include <gtest/gtest.h>

#include "Engine/Controller.h"
#include "Engine/ScenePick.h"
#include "Engine/ScenePointer.h"
#include "PointerRecorder.h"
#include "SceneTestWorld.h"

namespace {

const FVector2D Screen{1920, 1080};
const FVector2D Centre{960, 540};

// The player stands at the origin looking along +X; markers are 20-unit cubes along the view.
class ScenePickTest : public ::testing::Test {
 protected:
  ScenePickTest() {
    Player = World->SpawnActor<APlayerController>(APlayerController::StaticClass());
    // Both flags start on, so a test that wants silence has to turn them off itself.
    Player->bEnableClickEvents = true;
    Player->bEnableMouseOverEvents = true;
    Cube = World.NewMesh({-10, -10, -10}, {10, 10, 10});
    Recorder = NewObject<UPointerRecorder>(World.Get());
  }
  UStaticMeshComponent* Marker(const char* Name, const FVector& Location) {
    ASceneTestActor* Actor = World.SpawnActor(Name);
    Actor->Root->RelativeLocation = Location;
    // Every marker's mesh component has the same name, so recorded events tell the order of over
    // and out but not which marker was meant.
    UStaticMeshComponent* Mesh = World.AddMesh(Actor, "segnaletica", nullptr, Cube);
    Recorder->Watch(Mesh);
    return Mesh;
  }
  UPrimitiveComponent* PickAtCentre() const {
    const auto View = GetPlayerView(Player, Screen);
    return PickPrimitive(*World.Get(), View->Origin, DeprojectScreenToWorld(*View, Centre))
        .Component.Get();
  }

  FSceneTestWorld World;
  APlayerController* Player = nullptr;
  UStaticMesh* Cube = nullptr;
  UPointerRecorder* Recorder = nullptr;
  FScenePointer Pointer;
};

TEST_F(ScenePickTest, NearestCollidingPrimitiveWinsAndVisibilityDoesNotMatter) {
  UStaticMeshComponent* Far = Marker("Far", {500, 0, 0});
  UStaticMeshComponent* Near = Marker("Near", {200, 0, 0});
  EXPECT_EQ(PickAtCentre(), Near);
  Near->SetVisibility(false);
  EXPECT_EQ(PickAtCentre(), Near) << "a hidden marker with collision still takes the pointer";
  // Near is still closer to the player, so Far can win only because the pick skips a component
  // without collision. Physics-only collision does not count for the pick either.
  Near->SetCollisionEnabled(ECollisionEnabled::NoCollision);
  EXPECT_EQ(PickAtCentre(), Far);
  Far->SetCollisionEnabled(ECollisionEnabled::PhysicsOnly);
  EXPECT_EQ(PickAtCentre(), nullptr);
}

TEST_F(ScenePickTest, BoxesArePlacedByTheirWorldTransformAndTheFieldOfView) {
  UStaticMeshComponent* Side = Marker("Side", {100, 0, 0});
  Side->GetOwner()->RootComponent->RelativeRotation = {0, 90, 0};
  Side->RelativeLocation = {0, -100, 0};  // turned by the root: lies at world (200, 0, 0)
  // Yaw 90 turns the offset (0, -100, 0) into (100, 0, 0), which adds to the root's own X of 100.
  // Without the root's rotation the cube would lie at (100, -100, 0), off the centre ray.
  EXPECT_EQ(PickAtCentre(), Side);
  // A point at 45 degrees to the right lies on the right edge of a 90 degree view.
  UStaticMeshComponent* Right = Marker("Right", {300, 300, 0});
  const auto View = GetPlayerView(Player, Screen);
  const FProjectedPoint Projected = ProjectWorldToScreen(*View, {300, 300, 0});
  EXPECT_NEAR(Projected.ScreenPoint.X, 1920, 0.5);
  // X 1919 is the last pixel column inside a 1920 wide screen. Its ray passes Y of about 299.7 at
  // X 300, well within the 20-unit cube.
  EXPECT_EQ(PickPrimitive(*World.Get(), View->Origin, DeprojectScreenToWorld(*View, {1919, 540}))
                .Component.Get(),
            Right);
  EXPECT_EQ(ProjectWorldToScreen(*View, {-100, 0, 0}).Where, EProjection::BehindCamera);
  // Sideways over forward is 400 / 100 = 4, while the edge of a 90 degree view lies at 1.
  EXPECT_EQ(ProjectWorldToScreen(*View, {100, 400, 0}).Where, EProjection::OffScreen);
}

TEST_F(ScenePickTest, OverAndOutFollowThePickAlsoWhenTheViewTurns) {
  Marker("Ahead", {300, 0, 0});
  Marker("Left", {0, -300, 0});
  Pointer.Update(Player, Centre, Screen);
  // The pick is the same as in the update before, so this adds no second over event.
  Pointer.Update(Player, Centre, Screen);
  // Yaw 270 looks along -Y, where the other marker stands. The next update reports out for the old
  // marker before over for the new one.
  Player->SetControlRotation({0, 270, 0});
  Pointer.Update(Player, Centre, Screen);
  Pointer.Update(Player, std::nullopt, Screen);  // the interface took the pointer
  EXPECT_EQ(Recorder->Events, (TArray<std::string>{"over segnaletica", "out segnaletica",
                                                   "over segnaletica", "out segnaletica"}));
  EXPECT_EQ(Pointer.GetHovered(), nullptr);
}

TEST_F(ScenePickTest, PlayerFlagsGateTheEvents) {
  UStaticMeshComponent* Ahead = Marker("Ahead", {300, 0, 0});
  Player->bEnableMouseOverEvents = false;
  Player->bEnableClickEvents = false;
  Pointer.Update(Player, Centre, Screen);
  Pointer.Click(Player, Centre, Screen, EKeys::LeftMouseButton);
  EXPECT_TRUE(Recorder->Events.empty());
  // Over events stay off, so the click below is the only entry expected.
  Player->bEnableClickEvents = true;
  Ahead->SetVisibility(false);
  Pointer.Click(Player, Centre, Screen, EKeys::LeftMouseButton);
  EXPECT_EQ(Recorder->Events, TArray<std::string>{"click segnaletica"});
}

}  // namespace
