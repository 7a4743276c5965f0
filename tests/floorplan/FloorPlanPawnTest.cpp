// The floor plan's camera pawn driven as the visitor drives it: the wheel sets the zoom target
// within its range, the arm eases towards it frame by frame, W, A, S and D pan along the pawn's
// own axes without ever changing its height; a missing arm or root, and what a new pawn is.

#include <limits>
#include <vector>

#include "Engine/InputComponent.h"
#include "Engine/MovementComponent.h"
#include "FloorPlanFixture.h"

using namespace FloorPlanTest;
using EngineTest::Describe;

namespace {

constexpr float Infinity = std::numeric_limits<float>::infinity();
constexpr float NotANumber = std::numeric_limits<float>::quiet_NaN();

// A run of equal zoom values.
struct FZoomRun {
  float AxisValue;
  int Frames;
};
// The target moves by 25 per unit of axis value and stays between 100 and 2000. Forty frames of +1
// add 1000 and take 1000 to exactly 2000; 36 frames of -1 take away 900 and reach exactly 100. One
// frame fewer leaves 1975 or 125, which shows that the limit is met by the steps and not by an
// early jump.
struct FZoomCase {
  const char* Name;
  float StartTarget;
  std::vector<FZoomRun> Runs;
  float Expected;
};
// clang-format off
const FZoomCase ZoomCases[] = {
    {"PlusOneFortyTimesReachesMax", 1000, {{1, 40}}, 2000},
    {"PlusOneFiftyTimesStaysAtMax", 1000, {{1, 50}}, 2000},
    {"PlusOneThirtyNineTimesIsOneStepShort", 1000, {{1, 39}}, 1975},
    {"MinusOneThirtySixTimesReachesMin", 1000, {{-1, 36}}, 100},
    {"MinusOneThirtyFiveTimesIsOneStepShort", 1000, {{-1, 35}}, 125},
    {"MinusOneFiftyTimesStaysAtMin", 1000, {{-1, 50}}, 100},
    {"PlusAHalfAddsTwelveAndAHalf", 1000, {{0.5f, 1}}, 1012.5f},
    {"MinusAHalfTakesTwelveAndAHalf", 1000, {{-0.5f, 1}}, 987.5f},
    {"BackAndForthReturns", 1000, {{1, 10}, {-1, 10}}, 1000},
    {"ZeroInRangeChangesNothing", 1234.5f, {{0, 5}}, 1234.5f},
    {"AboveTheRangeIsPulledInAtZero", 5000, {{0, 1}}, 2000},
    {"BelowTheRangeIsPulledInAtZero", 10, {{0, 1}}, 100},
    {"NotANumberGivesMin", 1000, {{NotANumber, 1}}, 100},
    {"PlusInfinityGivesMax", 1000, {{Infinity, 1}}, 2000},
    {"MinusInfinityGivesMin", 1000, {{-Infinity, 1}}, 100},
};
// clang-format on

class FloorPlanZoomTest : public FFloorPlanFixture,
                          public ::testing::WithParamInterface<FZoomCase> {};

}  // namespace

TEST_P(FloorPlanZoomTest, TheWheelMovesTheTargetWithinItsRange) {
  const FZoomCase& Case = GetParam();
  planimetria_player_C* Pawn = Visitor();
  ASSERT_NE(Pawn, nullptr);
  // Written directly, so that a case may start outside the range, such as at 5000 or 10, and show
  // that a zero axis value is enough to pull it back in.
  Pawn->zoomTargetValue = Case.StartTarget;
  float LastValue = 0;
  for (const FZoomRun& Run : Case.Runs) {
    for (int Frame = 0; Frame < Run.Frames; ++Frame) ZoomFrame(Run.AxisValue);
    LastValue = Run.AxisValue;
  }
  EXPECT_EQ(Pawn->zoomTargetValue, Case.Expected);
  // NaN is unequal even to itself, so the stored axis value cannot be checked with EXPECT_EQ in
  // that case.
  if (std::isnan(LastValue)) {
    EXPECT_TRUE(std::isnan(Pawn->K2Node_InputAxisEvent_AxisValue_2));
  } else {
    EXPECT_EQ(Pawn->K2Node_InputAxisEvent_AxisValue_2, LastValue);
  }
  // The next frame without the wheel delivers 0, which keeps a target in range.
  TickFrames(1);
  EXPECT_EQ(Pawn->K2Node_InputAxisEvent_AxisValue_2, 0.0f);
  EXPECT_EQ(Pawn->zoomTargetValue, Case.Expected);
  EXPECT_TRUE(LogProblems().empty()) << Describe(LogProblems());
}

// The case name becomes part of the test's name, so it must be unique within the table and consist
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, FloorPlanZoomTest, ::testing::ValuesIn(ZoomCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// The arguments are the current target, the axis value, the step, the minimum and the maximum. NaN
// in any of the first three spreads through target + axis * step, and the result must still be a
// usable minimum.
TEST(FloorPlanZoomRuleTest, TheComparisonSendsWhatIsNotANumberToMin) {
  // A clamp written as min(max(x, Min), Max) lets NaN through; the rule must not.
  const float Target = planimetria_player_C::ZoomTargetAfter(1000, NotANumber, 25, 100, 2000);
  EXPECT_EQ(Target, 100.0f);
  EXPECT_EQ(planimetria_player_C::ZoomTargetAfter(NotANumber, 0, 25, 100, 2000), 100.0f);
  EXPECT_EQ(planimetria_player_C::ZoomTargetAfter(1000, 1, NotANumber, 100, 2000), 100.0f);
  // +inf * 0 is not a number either.
  EXPECT_EQ(planimetria_player_C::ZoomTargetAfter(1000, 0, Infinity, 100, 2000), 100.0f);
  EXPECT_EQ(planimetria_player_C::ZoomTargetAfter(1000, Infinity, 25, 100, 2000), 2000.0f);
  // Infinity - 25 is still infinity, so the result is the maximum although the wheel turned
  // downwards.
  EXPECT_EQ(planimetria_player_C::ZoomTargetAfter(Infinity, -1, 25, 100, 2000), 2000.0f);
}

namespace {
using FloorPlanPawnTest = FFloorPlanFixture;
// Kept in single precision because expected values built from it are compared exactly with the
// arm's length; a double here would round differently.
constexpr float FrameAt60Hz = 1.0f / 60;
}  // namespace

TEST_F(FloorPlanPawnTest, TheArmEasesOutFrom500TowardsTheTargetFrameByFrame) {
  planimetria_player_C* Pawn = Visitor();
  ASSERT_NE(Pawn, nullptr);
  ASSERT_NE(Pawn->SpringArm, nullptr);
  // The map's first frame has already eased once; a fresh pawn starts at 500.
  auto* Fresh = World()->SpawnActor<planimetria_player_C>(planimetria_player_C::GetClassObject());
  ASSERT_NE(Fresh, nullptr);
  EXPECT_EQ(Fresh->SpringArm->TargetArmLength, 500.0f);
  EXPECT_EQ(Fresh->zoomTargetValue, 1000.0f);
  TickFrames(1);
  // One frame covers 2/60 of the distance: 500 + 500 / 30 = 516.667.
  EXPECT_NEAR(Fresh->SpringArm->TargetArmLength, 516.667f, 1e-3f);
  EXPECT_EQ(Fresh->K2Node_Event_DeltaSeconds, FEngine::Get().GetFixedDeltaSeconds());

  float Previous = Fresh->SpringArm->TargetArmLength;
  // Ten seconds of frames. In exact arithmetic 500 * (29/30)^600 would leave less than a
  // millionth; the gap checked below is larger because float steps stop registering near 1000.
  for (int Frame = 0; Frame < 600; ++Frame) {
    TickFrames(1);
    // Greater or equal, not strictly greater, since the arm stands still once its steps have
    // vanished.
    ASSERT_GE(Fresh->SpringArm->TargetArmLength, Previous);
    ASSERT_LE(Fresh->SpringArm->TargetArmLength, 1000.0f);
    Previous = Fresh->SpringArm->TargetArmLength;
  }
  // Single precision: the steps vanish about 1e-3 short, where the snap (1e-4) never comes.
  EXPECT_NEAR(Fresh->SpringArm->TargetArmLength, 1000.0f, 2e-3f);
  EXPECT_LT(Fresh->SpringArm->TargetArmLength, 1000.0f);
  // The camera rides at the arm's end, straight above the pawn.
  const FVector Camera = Fresh->Camera->GetComponentLocation();
  EXPECT_NEAR(Camera.Z - Fresh->GetActorLocation().Z, Fresh->SpringArm->TargetArmLength, 1e-3f);
}

namespace {
// Expected is Arm + (Target - Arm) * DeltaSeconds * 2, with the factor held to at most 1. For
// 0.125 s the factor is 0.25, so 1000 moves towards 100 by 225 and gives 775; from 0.5 s on it is
// 1 and the arm lands on the target.
struct FEaseCase {
  const char* Name;
  float Arm;
  float Target;
  float DeltaSeconds;
  float Expected;
};
const FEaseCase EaseCases[] = {
    {"OneFrameAt60Hz", 500, 1000, FrameAt60Hz, 500 + 500 * (FrameAt60Hz * 2)},
    {"HalfASecondJumpsToTheTarget", 500, 1000, 0.5f, 1000},
    {"ASecondJumpsToTheTarget", 500, 100, 1, 100},
    {"ZeroFrameTimeChangesNothing", 500, 1000, 0, 500},
    {"InwardsAQuarterOfTheWay", 1000, 100, 0.125f, 775},
    {"OneFloatStepShortSnaps", std::nextafter(1000.0f, 0.0f), 1000, FrameAt60Hz, 1000},
    {"OneFloatStepOverSnaps", std::nextafter(1000.0f, 2000.0f), 1000, FrameAt60Hz, 1000},
    {"AThousandthShortStays", 999.9992f, 1000, FrameAt60Hz, 999.9992f},
};
class FloorPlanEaseTest : public FFloorPlanFixture,
                          public ::testing::WithParamInterface<FEaseCase> {};
}  // namespace

TEST_P(FloorPlanEaseTest, TheTickEasesTheArmWithTheFrameTime) {
  const FEaseCase& Case = GetParam();
  planimetria_player_C* Pawn = Visitor();
  ASSERT_NE(Pawn, nullptr);
  Pawn->SpringArm->TargetArmLength = Case.Arm;
  Pawn->zoomTargetValue = Case.Target;
  // Calls the event directly instead of running a frame, so the frame time can be 0 or a whole
  // second and no other tick eases the arm in between.
  ASSERT_TRUE(CallWithFloat(Pawn, "ReceiveTick", Case.DeltaSeconds));
  EXPECT_EQ(Pawn->SpringArm->TargetArmLength, Case.Expected);
  EXPECT_EQ(Pawn->K2Node_Event_DeltaSeconds, Case.DeltaSeconds);
  EXPECT_EQ(Pawn->zoomTargetValue, Case.Target) << "the tick never moves the target";
}

INSTANTIATE_TEST_SUITE_P(Cases, FloorPlanEaseTest, ::testing::ValuesIn(EaseCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(FloorPlanPawnTest, TheZoomHandlerRunsBeforeTheTickOfTheSameFrame) {
  planimetria_player_C* Pawn = Visitor();
  ASSERT_NE(Pawn, nullptr);
  Pawn->SpringArm->TargetArmLength = 500;
  ZoomFrame(1);
  // The tick eased towards 1025, the target the wheel set in this very frame.
  EXPECT_EQ(Pawn->zoomTargetValue, 1025.0f);
  // 525 / 30 is 17.5, so the arm stands at 517.5. Had the tick run before the wheel's handler, it
  // would have eased towards 1000 and stopped at 516.667.
  EXPECT_EQ(Pawn->SpringArm->TargetArmLength, 500 + 525 * (FrameAt60Hz * 2));
}

TEST_F(FloorPlanPawnTest, WithoutAnArmTheZoomStillMovesTheTargetAndNothingIsWritten) {
  planimetria_player_C* Pawn = Visitor();
  ASSERT_NE(Pawn, nullptr);
  // Kept in a local so the length can still be read, and the arm put back, once the pawn's member
  // is null.
  USpringArmComponent* Arm = Pawn->SpringArm;
  Arm->TargetArmLength = 700;
  Pawn->SpringArm = nullptr;
  // An axis value of -4 takes 4 * 25 = 100 off the starting target of 1000.
  ZoomFrame(-4);
  EXPECT_EQ(Pawn->zoomTargetValue, 900.0f);
  EXPECT_EQ(Arm->TargetArmLength, 700.0f);
  TickFrames(30);

  // An arm on its way out is left alone too, and the collector then clears the member.
  Pawn->SpringArm = Arm;
  Arm->MarkPendingKill();
  // Half a second would carry the arm all the way to the target of 900 if it were written, so a
  // length still at 700 proves that the tick left it alone.
  ASSERT_TRUE(CallWithFloat(Pawn, "ReceiveTick", 0.5f));
  EXPECT_EQ(Arm->TargetArmLength, 700.0f);
  // Adds 2 * 25 to 900. Unlike the direct call above, this runs a whole frame, after which the
  // member is expected to be null.
  ZoomFrame(2);
  EXPECT_EQ(Pawn->zoomTargetValue, 950.0f);
  EXPECT_EQ(Pawn->SpringArm, nullptr);
  TickFrames(5);
  EXPECT_EQ(Pawn->zoomTargetValue, 950.0f);
  EXPECT_TRUE(LogProblems().empty()) << Describe(LogProblems());
}

namespace {
// Along is the expected world direction as a unit vector. Yaw turns the pawn's axes: at 90 degrees
// forward (+X) becomes +Y and right (+Y) becomes -X, so D then pans along -X.
struct FPanCase {
  const char* Name;
  float Yaw;
  const char* Key;
  FVector Along;
};
// clang-format off
const FPanCase PanCases[] = {
    {"WAlongTheRootsForward", 0, "W", {1, 0, 0}},
    {"SBack", 0, "S", {-1, 0, 0}},
    {"DAlongTheRootsRight", 0, "D", {0, 1, 0}},
    {"ALeft", 0, "A", {0, -1, 0}},
    {"WAtYaw90AlongPlusY", 90, "W", {0, 1, 0}},
    {"DAtYaw90AlongMinusX", 90, "D", {-1, 0, 0}},
    {"SAtYaw180AlongPlusX", 180, "S", {1, 0, 0}},
};
// clang-format on
class FloorPlanPanTest : public FFloorPlanFixture,
                         public ::testing::WithParamInterface<FPanCase> {};
}  // namespace

TEST_P(FloorPlanPanTest, AKeyPansAlongThePawnsOwnAxesAtTheSameHeight) {
  const FPanCase& Case = GetParam();
  planimetria_player_C* Pawn = Visitor();
  ASSERT_NE(Pawn, nullptr);
  // A place off the origin and at a height other than 0, so that a pan which resets the position
  // or the height cannot go unnoticed.
  Pawn->SetActorLocation({50, -20, 340});
  // A possessed pawn faces its controller's yaw (the player start's), as the Pawn base does.
  Player()->SetControlRotation({0, Case.Yaw, 0});
  // Lets the pawn take over the controller's yaw before Start is read and the key goes down.
  TickFrames(1);
  ASSERT_NEAR(Pawn->GetActorRotation().Yaw, Case.Yaw, 1e-3f);
  const FVector Start = Pawn->GetActorLocation();

  constexpr int Frames = 90;
  FViewportInput::Get().PressKey(FKey(FName(Case.Key)));
  for (int Frame = 0; Frame < Frames; ++Frame) {
    TickFrames(1);
    // Exact equality in each frame: a tolerance, or a check at the end alone, could hide a slow
    // drift or a brief hop.
    ASSERT_EQ(Pawn->GetActorLocation().Z, Start.Z) << "frame " << Frame;
  }
  FViewportInput::Get().ReleaseKey(FKey(FName(Case.Key)));

  const FVector Moved = Pawn->GetActorLocation() - Start;
  const float Distance = Moved.Size();
  EXPECT_GT(Distance, 100.0f);
  // 90 frames at the full 120 per second would make 180. Speeding up at 1024 per second squared
  // takes about 0.12 s, so the real distance falls somewhat short of that.
  EXPECT_LE(Distance, 120.0f * Frames * FrameAt60Hz);
  // Dividing by the distance leaves the bare direction, which can be compared with Along however
  // far the pawn got.
  EXPECT_NEAR(Moved.X / Distance, Case.Along.X, 1e-4f);
  EXPECT_NEAR(Moved.Y / Distance, Case.Along.Y, 1e-4f);
  EXPECT_NEAR(Pawn->FloatingPawnMovement->Velocity.Size(), 120.0f, 1e-3f);

  // Let go: it brakes to a stop at 1024 per second squared, still at its height.
  TickFrames(10);
  EXPECT_EQ(Pawn->FloatingPawnMovement->Velocity.Size(), 0.0f);
  EXPECT_EQ(Pawn->GetActorLocation().Z, Start.Z);
}

INSTANTIATE_TEST_SUITE_P(Cases, FloorPlanPanTest, ::testing::ValuesIn(PanCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(FloorPlanPawnTest, PanningCoversTheSameGroundAtEveryZoom) {
  planimetria_player_C* Pawn = Visitor();
  ASSERT_NE(Pawn, nullptr);
  std::vector<float> Distances;
  // The two ends of the zoom range, where a pan speed that grew with the arm's length would differ
  // most.
  for (const float Target : {100.0f, 2000.0f}) {
    Pawn->zoomTargetValue = Target;
    // Arm and target are set to the same value, so the tick has nothing to ease while the pawn
    // pans.
    Pawn->SpringArm->TargetArmLength = Target;
    Pawn->SetActorLocation({});
    HoldKey("D", 45);
    // Lets the pawn brake to a stop, so the braking distance is part of both measurements.
    TickFrames(20);
    // Y alone is the distance, because the pawn started at the origin and D pans to its right.
    Distances.push_back(Pawn->GetActorLocation().Y);
    EXPECT_FLOAT_EQ(Pawn->FloatingPawnMovement->MaxSpeed, 120);
  }
  EXPECT_FLOAT_EQ(Distances[0], Distances[1]);
}

TEST_F(FloorPlanPawnTest, UpAndDownAtOnceCancelOut) {
  planimetria_player_C* Pawn = Visitor();
  ASSERT_NE(Pawn, nullptr);
  const FVector Start = Pawn->GetActorLocation();
  // W and S feed the same axis with opposite signs, so the sum delivered to the handler is 0 and
  // the pawn must not move at all.
  FViewportInput::Get().PressKey(FKey(FName("W")));
  FViewportInput::Get().PressKey(FKey(FName("S")));
  TickFrames(30);
  FViewportInput::Get().ReleaseAll();
  EXPECT_EQ(Pawn->GetActorLocation(), Start);
  EXPECT_EQ(Pawn->K2Node_InputAxisEvent_AxisValue_1, 0.0f);
}

TEST_F(FloorPlanPawnTest, WithoutARootThePanFallsBackToTheWorldAxes) {
  planimetria_player_C* Pawn = Visitor();
  ASSERT_NE(Pawn, nullptr);
  // The turn makes the fallback visible: along the pawn's own forward the input would point to +Y,
  // along the world's it points to +X.
  Pawn->SetActorRotation({0, 90, 0});
  Pawn->RootComponent = nullptr;
  ASSERT_TRUE(
      CallWithFloat(Pawn, "InpAxisEvt_Muovi_Avanti/Indietro_K2Node_InputAxisEvent_3", 0.5f));
  EXPECT_EQ(Pawn->GetPendingMovementInputVector(), (FVector{0.5f, 0, 0}));
  ASSERT_TRUE(
      CallWithFloat(Pawn, "InpAxisEvt_Muovi_Destra/Sinistra_K2Node_InputAxisEvent_4", -1.0f));
  // The pending input adds up over both calls, since no frame has run in between to use it: 0.5
  // forward from the first, and world right (+Y) times -1 from the second.
  EXPECT_EQ(Pawn->GetPendingMovementInputVector(), (FVector{0.5f, -1, 0}));
  EXPECT_EQ(Pawn->K2Node_InputAxisEvent_AxisValue_1, 0.5f);
  EXPECT_EQ(Pawn->K2Node_InputAxisEvent_AxisValue, -1.0f);
  // Frames with the root still missing must pass without a logged problem as well.
  TickFrames(3);
  EXPECT_TRUE(LogProblems().empty()) << Describe(LogProblems());
}

TEST_F(FloorPlanPawnTest, ANewPawnIsACameraOnAnArmLookingStraightDown) {
  // The yaw of 90 gives the picture a direction to check: its top has to point along +Y, the
  // pawn's forward.
  auto* Fresh = World()->SpawnActor<planimetria_player_C>(planimetria_player_C::GetClassObject(),
                                                          {200, 100, 0}, {0, 90, 0});
  ASSERT_NE(Fresh, nullptr);
  ASSERT_NE(Fresh->DefaultSceneRoot, nullptr);
  ASSERT_NE(Fresh->SpringArm, nullptr);
  ASSERT_NE(Fresh->Camera, nullptr);
  ASSERT_NE(Fresh->FloatingPawnMovement, nullptr);
  EXPECT_EQ(Fresh->DefaultSceneRoot->GetName(), "DefaultSceneRoot");
  EXPECT_EQ(Fresh->SpringArm->GetName(), "SpringArm");
  EXPECT_EQ(Fresh->Camera->GetName(), "Camera");
  EXPECT_EQ(Fresh->FloatingPawnMovement->GetName(), "FloatingPawnMovement");
  EXPECT_EQ(Fresh->GetRootComponent(), Fresh->DefaultSceneRoot);
  EXPECT_EQ(Fresh->SpringArm->GetAttachParent(), Fresh->DefaultSceneRoot);
  EXPECT_EQ(Fresh->Camera->GetAttachParent(), Fresh->SpringArm);
  // Pitched straight down, the arm carries its end above the pawn, which is why the camera is
  // expected at a greater height further below.
  EXPECT_EQ(Fresh->SpringArm->RelativeRotation, (FRotator{-90, 0, 0}));
  EXPECT_FALSE(Fresh->SpringArm->bDoCollisionTest);
  for (UActorComponent* Component : {static_cast<UActorComponent*>(Fresh->DefaultSceneRoot),
                                     static_cast<UActorComponent*>(Fresh->SpringArm),
                                     static_cast<UActorComponent*>(Fresh->Camera),
                                     static_cast<UActorComponent*>(Fresh->FloatingPawnMovement)}) {
    SCOPED_TRACE(Component->GetName());
    EXPECT_FALSE(Component->CanEverAffectNavigation());
    EXPECT_EQ(Component->CreationMethod, EComponentCreationMethod::Native);
  }
  UFloatingPawnMovement* Movement = Fresh->FloatingPawnMovement;
  EXPECT_FLOAT_EQ(Movement->MaxSpeed, 120);
  EXPECT_FLOAT_EQ(Movement->Acceleration, 1024);
  EXPECT_FLOAT_EQ(Movement->Deceleration, 1024);
  EXPECT_TRUE(Movement->NavAgentProps.bCanWalk);
  EXPECT_FALSE(Movement->UseAccelerationForPaths());
  EXPECT_TRUE(Movement->IsPlaneConstraintEnabled());
  EXPECT_EQ(Movement->GetPlaneConstraintNormal(), (FVector{0, 0, 1}));
  // The limits and the step on which the expected values of the zoom cases rest; changing them
  // here means working those out again.
  EXPECT_FLOAT_EQ(Fresh->MinZoomValue, 100);
  EXPECT_FLOAT_EQ(Fresh->MaxZoomValue, 2000);
  EXPECT_FLOAT_EQ(Fresh->ZoomStep, 25);
  EXPECT_EQ(Fresh->DefaultUpdateOverlapsMethodDuringLevelStreaming,
            EActorUpdateOverlapsMethod::OnlyUpdateMovable);
  // The camera is above the pawn, looking down with the pawn's forward at the top of the picture.
  const FVector Camera = Fresh->Camera->GetComponentLocation();
  EXPECT_NEAR(Camera.X, 200, 1e-3f);
  EXPECT_NEAR(Camera.Y, 100, 1e-3f);
  // The pawn stands at height 0 and its arm is still at the initial 500, because no frame has
  // eased it since the spawn.
  EXPECT_NEAR(Camera.Z, 500, 1e-3f);
  EXPECT_NEAR(Fresh->Camera->GetForwardVector().Z, -1, 1e-5f);
  EXPECT_NEAR(Fresh->Camera->GetUpVector().Y, 1, 1e-5f);
}

TEST_F(FloorPlanPawnTest, ThePlayerHoldsThePawnWithItsThreeAxesBoundByName) {
  planimetria_player_C* Pawn = Visitor();
  ASSERT_NE(Pawn, nullptr);
  EXPECT_EQ(Pawn->GetController(), Player());
  auto* Class = Cast<UDynamicClass>(planimetria_player_C::GetClassObject());
  ASSERT_NE(Class, nullptr);
  // The class records the bindings once; the pawn's input component must then show the same axes
  // in the same order.
  ASSERT_EQ(Class->DynamicBindingObjects.size(), 1u);
  auto* Binding = Cast<UInputAxisDelegateBinding>(Class->DynamicBindingObjects[0]);
  ASSERT_NE(Binding, nullptr);
  EXPECT_EQ(Binding->GetName(), "InputAxisDelegateBinding_1");
  // Compared by position, so the order of the rows matters, not just their presence.
  const std::pair<const char*, const char*> Expected[] = {
      {"Muovi_Destra/Sinistra", "InpAxisEvt_Muovi_Destra/Sinistra_K2Node_InputAxisEvent_4"},
      {"Muovi_Avanti/Indietro", "InpAxisEvt_Muovi_Avanti/Indietro_K2Node_InputAxisEvent_3"},
      {"Zoom", "InpAxisEvt_Zoom_K2Node_InputAxisEvent_2"},
  };
  ASSERT_EQ(Binding->InputAxisDelegateBindings.size(), std::size(Expected));
  UInputComponent* Input = Pawn->GetInputComponent();
  ASSERT_NE(Input, nullptr);
  ASSERT_EQ(Input->AxisBindings.size(), std::size(Expected));
  for (size_t Index = 0; Index < std::size(Expected); ++Index) {
    const FBlueprintInputAxisDelegateBinding& Entry = Binding->InputAxisDelegateBindings[Index];
    EXPECT_EQ(Entry.InputAxisName, FName(Expected[Index].first));
    EXPECT_EQ(Entry.FunctionNameToBind, FName(Expected[Index].second));
    EXPECT_TRUE(Entry.bConsumeInput);
    EXPECT_FALSE(Entry.bExecuteWhenPaused);
    EXPECT_TRUE(Entry.bOverrideParentBinding);
    // The binding stores nothing but a name, so this lookup is what shows that the pawn really has
    // a function to call for the axis.
    EXPECT_NE(Pawn->FindFunction(Entry.FunctionNameToBind), nullptr) << Expected[Index].second;
    EXPECT_EQ(Input->AxisBindings[Index].AxisName, FName(Expected[Index].first));
  }
  EXPECT_TRUE(Class->UsedAssets.empty());
}
