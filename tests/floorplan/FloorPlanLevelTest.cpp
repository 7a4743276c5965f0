// The level "planimetria": the floor plan's game mode over the furnished double room of
// "navigazione01", whose placed actors and day and night sublevels it carries unchanged.

#include <filesystem>

#include "Engine/LevelLoader.h"
#include "FloorPlanFixture.h"
#include "asset_data/blueprint/avvio/avvio_controller.h"
#include "asset_data/blueprint/planimetria/planimetria_hud.h"

using namespace FloorPlanTest;
using EngineTest::Describe;

namespace {

// A file that cannot be read fails the expectation but still returns the level as it stands, so
// callers have to guard against an empty one.
FLevelDescription ReadMap(const char* Name) {
  FLevelDescription Level;
  EXPECT_TRUE(ReadLevelFile(std::string(QUORVELLA_CONTENT_DIR) + "/Maps/" + Name + ".json", Level))
      << Name;
  return Level;
}

}  // namespace

TEST(FloorPlanLevelFileTest, ItPlacesTheDoubleRoomOfTheWalkthroughUnchanged) {
  const FLevelDescription Plan = ReadMap("planimetria");
  const FLevelDescription Room = ReadMap("navigazione01");
  EXPECT_EQ(Plan.StreamingLevels, Room.StreamingLevels);
  // Asserted because the loop uses one index for both lists. The order of the actors therefore has
  // to match too.
  ASSERT_EQ(Plan.Actors.size(), Room.Actors.size());
  // Two empty lists would also be equal, and the loop would then check nothing.
  ASSERT_FALSE(Plan.Actors.empty());
  for (size_t Index = 0; Index < Plan.Actors.size(); ++Index) {
    const FPlacedActor& A = Plan.Actors[Index];
    const FPlacedActor& B = Room.Actors[Index];
    SCOPED_TRACE(B.Name);
    EXPECT_EQ(A.ClassPath, B.ClassPath);
    EXPECT_EQ(A.Name, B.Name);
    EXPECT_EQ(A.Location, B.Location);
    EXPECT_EQ(A.Rotation, B.Rotation);
    EXPECT_EQ(A.Scale, B.Scale);
    EXPECT_EQ(A.Tags, B.Tags);
    EXPECT_EQ(A.Components, B.Components);
    EXPECT_EQ(A.Variables, B.Variables);
  }
  // These three classes are held against fixed paths and not against the room's, since they are
  // what makes the level a floor plan.
  EXPECT_EQ(Plan.PlayerControllerClass,
            "/Game/asset_data/blueprint/avvio/avvio_controller.avvio_controller_C");
  EXPECT_EQ(Plan.HUDClass,
            "/Game/asset_data/blueprint/planimetria/planimetria_hud.planimetria_hud_C");
  EXPECT_EQ(Plan.DefaultPawnClass,
            "/Game/asset_data/blueprint/planimetria/planimetria_player.planimetria_player_C");
}

using FloorPlanLevelTest = FFloorPlanFixture;

TEST_F(FloorPlanLevelTest, OpeningItGivesTheCameraOverTheFurnishedRoom) {
  ASSERT_EQ(MapName(), "planimetria");
  EXPECT_NE(Cast<avvio_controller_C>(Player()), nullptr);
  EXPECT_NE(Cast<planimetria_hud_C>(Player()->GetHUD()), nullptr);
  planimetria_player_C* Pawn = Visitor();
  ASSERT_NE(Pawn, nullptr);
  EXPECT_EQ(Pawn->GetActorLocation(), (FVector{280, 0, 0}));
  // The room's own file is read again, so the running world is measured against navigazione01 and
  // not against the level that was opened.
  const FLevelDescription Room = ReadMap("navigazione01");
  for (const FPlacedActor& Placed : Room.Actors) {
    bool bFound = false;
    for (AActor* Actor : World()->GetActors()) {
      // Entries that fail IsValid are skipped before their name is asked for. A match sticks,
      // because |= keeps an earlier true.
      bFound |= IsValid(Actor) && Actor->GetName() == Placed.Name;
    }
    EXPECT_TRUE(bFound) << Placed.Name;
  }
  EXPECT_FALSE(World()->GetActorsWithTag(FName("interazione")).empty());
  EXPECT_TRUE(LogProblems().empty()) << Describe(LogProblems());
}
