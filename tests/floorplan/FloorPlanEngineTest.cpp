// The engine pieces the floor plan stands on: the easing of KismetMathLibrary::FInterpTo in single
// precision, the spring arm that holds its camera at the arm's end, and the floating movement
// that keeps to its plane.

#include <cmath>
#include <limits>

#include "Engine/KismetMathLibrary.h"
#include "Engine/MovementComponent.h"
#include "Engine/Pawn.h"
#include "Engine/SpringArmComponent.h"
#include "support/EngineFixture.h"

namespace {

struct FInterpCase {
  const char* Name;
  float Current, Target, DeltaTime, Speed;
  float Expected;
};
void PrintTo(const FInterpCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

// Exact single-precision results, so the cases pin the arithmetic and not only its shape.
const FInterpCase InterpCases[] = {
    {"OneFrameAt60HzFrom500", 500, 1000, 1.0f / 60, 2, 500 + 500 * (1.0f / 60 * 2)},
    {"HalfASecondReachesTheTarget", 500, 1000, 0.5f, 2, 1000},
    {"LongFramesAreClampedToTheTarget", 500, 1000, 3, 2, 1000},
    {"ZeroFrameTimeStays", 500, 1000, 0, 2, 500},
    {"NegativeFrameTimeStays", 500, 1000, -1, 2, 500},
    {"ZeroSpeedJumps", 500, 1000, 1.0f / 60, 0, 1000},
    {"NegativeSpeedJumps", 500, 1000, 1.0f / 60, -2, 1000},
    {"DownwardsToo", 1000, 100, 0.25f, 2, 550},
    // Squared distance under 1e-8: one float step below 1000 (6.1e-5 away) snaps.
    {"OneStepShortSnaps", std::nextafter(1000.0f, 0.0f), 1000, 1.0f / 60, 2, 1000},
    {"JustUnderTheSnapDistanceSnaps", 999.99992f, 1000, 1.0f / 60, 2, 1000},
    // 8e-4 away the step (2.7e-5) is below half a float step at 1000: the value stays put.
    {"AThousandthShortStalls", 999.9992f, 1000, 1.0f / 60, 2, 999.9992f},
};

class InterpToTest : public ::testing::TestWithParam<FInterpCase> {};

}  // namespace

TEST_P(InterpToTest, EasesWithTheSinglePrecisionFormula) {
  const FInterpCase& Case = GetParam();
  EXPECT_EQ(KismetMathLibrary::FInterpTo(Case.Current, Case.Target, Case.DeltaTime, Case.Speed),
            Case.Expected);
}
INSTANTIATE_TEST_SUITE_P(Cases, InterpToTest, ::testing::ValuesIn(InterpCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(InterpToStallTest, EasingFrom500At60HzStopsShortOf1000AndNeverSnaps) {
  float Arm = 500;
  for (int Frame = 0; Frame < 10000; ++Frame) {
    Arm = KismetMathLibrary::FInterpTo(Arm, 1000, 1.0f / 60, 2);
  }
  EXPECT_LT(Arm, 1000.0f);
  EXPECT_GT(Arm, 999.998f);
  EXPECT_EQ(KismetMathLibrary::FInterpTo(Arm, 1000, 1.0f / 60, 2), Arm) << "the easing has stalled";
}

namespace {

// An actor in the running world assembled from engine components only.
class FloorPlanEngineTest : public EngineTest::FEngineFixture {
 protected:
  struct FRig {
    APawn* Pawn = nullptr;
    USceneComponent* Root = nullptr;
    USpringArmComponent* Arm = nullptr;
    UCameraComponent* Camera = nullptr;
    UFloatingPawnMovement* Movement = nullptr;
  };
  static FRig MakeRig(const FVector& At, float Yaw) {
    FRig Rig;
    Rig.Pawn = World()->SpawnActor<APawn>(APawn::StaticClass(), At, {0, Yaw, 0});
    Rig.Root = NewObject<USceneComponent>(Rig.Pawn, FName("Root"));
    Rig.Pawn->RootComponent = Rig.Root;
    Rig.Root->SetRelativeLocation(At);
    Rig.Root->SetRelativeRotation({0, Yaw, 0});
    Rig.Arm = NewObject<USpringArmComponent>(Rig.Pawn, FName("Arm"));
    AttachComponentToParent(Rig.Arm, Rig.Root, EAttachmentRule::KeepRelative,
                            EAttachmentRule::KeepRelative, EAttachmentRule::KeepRelative, false);
    Rig.Arm->SetRelativeRotation({-90, 0, 0});
    Rig.Camera = NewObject<UCameraComponent>(Rig.Pawn, FName("Cam"));
    AttachComponentToParent(Rig.Camera, Rig.Arm, EAttachmentRule::KeepRelative,
                            EAttachmentRule::KeepRelative, EAttachmentRule::KeepRelative, false);
    Rig.Movement = NewObject<UFloatingPawnMovement>(Rig.Pawn, FName("Move"));
    return Rig;
  }
  static void ExpectNear(const FVector& Actual, const FVector& Expected, float Tolerance) {
    EXPECT_NEAR(Actual.X, Expected.X, Tolerance);
    EXPECT_NEAR(Actual.Y, Expected.Y, Tolerance);
    EXPECT_NEAR(Actual.Z, Expected.Z, Tolerance);
  }
};

}  // namespace

TEST_F(FloorPlanEngineTest, TheCameraSitsAtTheEndOfTheArmAndFollowsItsLength) {
  const FRig Rig = MakeRig({100, 200, 50}, 90);
  Rig.Arm->TargetArmLength = 500;
  ExpectNear(Rig.Camera->GetComponentLocation(), {100, 200, 550}, 1e-3f);
  Rig.Arm->TargetArmLength = 1000;
  ExpectNear(Rig.Camera->GetComponentLocation(), {100, 200, 1050}, 1e-3f);
  ExpectNear(Rig.Arm->GetArmEndLocation(), {100, 200, 1050}, 1e-3f);
  // Looking straight down, with the pawn's forward (+Y at yaw 90) at the top of the picture.
  ExpectNear(Rig.Camera->GetForwardVector(), {0, 0, -1}, 1e-5f);
  ExpectNear(Rig.Camera->GetUpVector(), {0, 1, 0}, 1e-5f);
  EXPECT_NEAR(Rig.Camera->GetComponentRotation().Yaw, 90, 1e-3f);
  // The arm itself stays at the pawn's place; a child's offset is taken in the arm end's axes.
  ExpectNear(Rig.Arm->GetComponentLocation(), {100, 200, 50}, 1e-3f);
  Rig.Camera->SetRelativeLocation({10, 0, 0});
  ExpectNear(Rig.Camera->GetComponentLocation(), {100, 200, 1040}, 1e-3f);
}

TEST_F(FloorPlanEngineTest, AFreshArmHasTheEngineDefaults) {
  const FRig Rig = MakeRig({}, 0);
  EXPECT_FLOAT_EQ(Rig.Arm->TargetArmLength, 300);
  EXPECT_TRUE(Rig.Arm->bDoCollisionTest);
  EXPECT_FLOAT_EQ(Rig.Movement->MaxSpeed, 1200);
  EXPECT_FLOAT_EQ(Rig.Movement->Acceleration, 4000);
  EXPECT_FLOAT_EQ(Rig.Movement->Deceleration, 8000);
  EXPECT_FALSE(Rig.Movement->IsPlaneConstraintEnabled());
  EXPECT_FALSE(Rig.Movement->NavAgentProps.bCanWalk);
}

TEST_F(FloorPlanEngineTest, ConstrainedMovementKeepsItsHeightAndSpeedLimit) {
  const FRig Rig = MakeRig({0, 0, 300}, 0);
  Rig.Movement->MaxSpeed = 120;
  Rig.Movement->Acceleration = 1024;
  Rig.Movement->Deceleration = 1024;
  Rig.Movement->SetPlaneConstraintNormal({0, 0, 2});
  Rig.Movement->SetPlaneConstraintEnabled(true);
  ExpectNear(Rig.Movement->GetPlaneConstraintNormal(), {0, 0, 1}, 0);

  for (int Frame = 0; Frame < 120; ++Frame) {
    Rig.Pawn->AddMovementInput({1, 0, 1}, 1);
    TickFrames(1);
    ASSERT_EQ(Rig.Pawn->GetActorLocation().Z, 300.0f) << "frame " << Frame;
    ASSERT_EQ(Rig.Movement->Velocity.Z, 0.0f);
  }
  EXPECT_NEAR(Rig.Movement->Velocity.Size(), 120, 1e-3f);
  EXPECT_GT(Rig.Pawn->GetActorLocation().X, 100);
  // Without input it brakes at Deceleration: 120 / 1024 s, eight frames at 60 Hz.
  TickFrames(8);
  EXPECT_EQ(Rig.Movement->Velocity.Size(), 0.0f);
  EXPECT_EQ(Rig.Pawn->GetActorLocation().Z, 300.0f);
}

TEST_F(FloorPlanEngineTest, UnconstrainedMovementClimbsWithItsInput) {
  const FRig Rig = MakeRig({0, 0, 300}, 0);
  Rig.Pawn->AddMovementInput({0, 0, 1}, 1);
  TickFrames(1);
  EXPECT_GT(Rig.Pawn->GetActorLocation().Z, 300.0f);
}
