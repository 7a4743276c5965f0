// Every marker of both rooms used from where the visitor enters: turned towards it, the visitor's
// click reaches the marker, and reaches it again once its action has run (an open door, a shown
// panel closed again), so that nothing the room shows covers a marker from the spawn point.

#include <cmath>
#include <string>
#include <vector>

#include "../scene_engine/PointerRecorder.h"
#include "Engine/Actor.h"
#include "Engine/Pawn.h"
#include "Engine/ScenePick.h"
#include "support/EngineFixture.h"

namespace {

class MarkersFromSpawnTest : public EngineTest::FEngineFixture,
                             public ::testing::WithParamInterface<const char*> {
 protected:
  std::string StartMap() const override { return GetParam(); }

  // The markers: the primitives the room's classes bound a click handler to, as "actor.component".
  static std::vector<std::string> Markers() {
    std::vector<std::string> Found;
    for (AActor* Actor : World()->GetActors()) {
      for (UActorComponent* Component : Actor->GetComponents()) {
        auto* Primitive = Cast<UPrimitiveComponent>(Component);
        if (Primitive && Primitive->OnClicked.IsBound() && Primitive->bVisible) {
          Found.push_back(Actor->GetName() + "." + Primitive->GetName());
        }
      }
    }
    return Found;
  }

  static UPrimitiveComponent* Find(const std::string& Path) {
    const size_t Dot = Path.find('.');
    for (AActor* Actor : World()->GetActors()) {
      if (Actor->GetName() != Path.substr(0, Dot)) continue;
      for (UActorComponent* Component : Actor->GetComponents()) {
        if (Component->GetName() == Path.substr(Dot + 1))
          return Cast<UPrimitiveComponent>(Component);
      }
    }
    return nullptr;
  }

  // Turns the visitor's view onto the marker, as the mouse would, and moves the pointer there;
  // the empty text when the marker is the first thing under the pointer, else what is.
  static std::string TurnTowards(UPrimitiveComponent& Marker) {
    const FVector Centre = *GetPrimitiveBoundsCenter(Marker);
    std::optional<FSceneView> View = GetPlayerView(Player(), FGameViewport::Get().GetLayoutSize());
    const FVector Towards = Centre - View->Origin;
    const float Yaw = std::atan2(Towards.Y, Towards.X) / DegreesToRadians;
    const float Pitch = std::atan2(Towards.Z, std::hypot(Towards.X, Towards.Y)) / DegreesToRadians;
    Player()->SetControlRotation({Pitch, Yaw, 0});
    Player()->GetPawn()->FaceRotation(Player()->GetControlRotation());
    TickFrames(1);
    View = GetPlayerView(Player(), FGameViewport::Get().GetLayoutSize());
    const FProjectedPoint Point = ProjectWorldToScreen(*View, Centre);
    if (Point.Where != EProjection::OnScreen) return "not on screen";
    PointAt(Point.ScreenPoint);
    const FHitResult Hit =
        PickPrimitive(*World(), View->Origin, DeprojectScreenToWorld(*View, Point.ScreenPoint));
    if (Hit.Component.Get() == &Marker) return {};
    return Hit.Component.Get()
               ? "covered by " + Hit.Actor.Get()->GetName() + "." + Hit.Component.Get()->GetName()
               : "nothing picked";
  }

  // Turns towards the marker and clicks it; the empty text when the click reached it.
  static std::string TurnAndClick(UPrimitiveComponent& Marker) {
    if (std::string Problem = TurnTowards(Marker); !Problem.empty()) return Problem;
    auto* Recorder = NewObject<UPointerRecorder>(World());
    Recorder->AddToRoot();
    Recorder->Watch(&Marker);
    const FVector2D Pointer = FGameViewport::Get().GetPointerPosition();
    ClickHere();
    TickFrames(1);
    const bool bClicked = std::find(Recorder->Events.begin(), Recorder->Events.end(),
                                    "click " + Marker.GetName()) != Recorder->Events.end();
    Recorder->RemoveFromRoot();
    PointAway();
    if (bClicked) return {};
    const FViewportHit Over = FGameViewport::Get().HitTest(Pointer);
    return Over.Widget ? "the click went to the widget " + Over.Widget->GetName()
                       : std::string("the click did not reach it");
  }
};

TEST_P(MarkersFromSpawnTest, EachMarkerIsClickedFromTheSpawnPointBeforeAndAfterItsAction) {
  const std::vector<std::string> All = Markers();
  ASSERT_FALSE(All.empty());
  for (const std::string& Path : All) {
    SCOPED_TRACE(Path);
    StopEngine();
    ASSERT_TRUE(StartEngine());
    // The visitor closes the instructions first; they cover the middle of the screen.
    AdvanceSeconds(1);
    ASSERT_TRUE(Click("pulsante_chiudiistruzioni"));
    AdvanceSeconds(1);
    UPrimitiveComponent* Marker = Find(Path);
    ASSERT_NE(Marker, nullptr);
    EXPECT_EQ(TurnAndClick(*Marker), "") << "before its action";
    AdvanceSeconds(2);
    // A panel the marker opened is closed as the visitor closes it.
    if (Click("pulsante_chiudimenu")) AdvanceSeconds(1);
    // What the action left in the room (open doors, say) covers no marker.
    for (const std::string& Other : All) {
      EXPECT_EQ(TurnTowards(*Find(Other)), "") << Other << " after the action of " << Path;
    }
    EXPECT_EQ(TurnAndClick(*Marker), "") << "after its action";
  }
}

INSTANTIATE_TEST_SUITE_P(Rooms, MarkersFromSpawnTest,
                         ::testing::Values("navigazione01", "navigazione02"));

}  // namespace
