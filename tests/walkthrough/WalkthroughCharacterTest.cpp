// The walkthrough's character driven as the visitor drives it: keys walk it along the capsule's
// axes, the mouse held over the scene turns the view; the look-up band, values that are not
// numbers, a character without capsule or controller, and what a new character is made of.

#include <limits>

#include "Engine/InputComponent.h"
#include "Engine/MovementComponent.h"
#include "NavigationSystem/NavAreas.h"
#include "WalkthroughFixture.h"

using namespace WalkthroughTest;
using EngineTest::Describe;

namespace {

using WalkthroughTest::PrintTo;

constexpr float WalkSpeed = 50;
constexpr float MouseSensitivity = 0.3f;
// One unit of horizontal mouse movement turns the view by 0.3 * 2.5 = 0.75 degrees, so the 120
// units used in the cases make a quarter turn.
constexpr float ControllerYawScale = 2.5f;

// The visitor in the room with the instructions closed, nothing held.
class WalkthroughCharacterTest : public FWalkthroughFixture {
 protected:
  void SetUp() override {
    FWalkthroughFixture::SetUp();
    // A failed assertion here keeps GoogleTest from running the test body, which is why the tests
    // dereference Visitor() without checking it again.
    ASSERT_NE(Visitor(), nullptr);
    ASSERT_TRUE(ClickInTurn({"pulsante_chiudiistruzioni"}));
  }
  static FRotator ControlRotation() { return Player()->GetControlRotation(); }
};

enum class EAxis { Forward, Back, Right, Left };

struct FWalkCase {
  const char* Name;
  float TurnMouseX;  // the view is turned first by this much mouse movement
  const char* Key;
  EAxis Along;
  // Rows that leave this out walk with the flag on. The one row that clears it expects the same
  // walk, so the flag must not influence the keys.
  bool bHandleMovement = true;
};
// The turns of 120, 60, -120 and 40 units give yaws of 90, 45, -90 and 30 degrees. Walking after a
// turn tells the capsule's axes apart from the world's, which coincide at yaw 0.
const FWalkCase WalkCases[] = {
    {"ForwardW", 0, "W", EAxis::Forward},
    {"ForwardAfterTurningRight", 120, "W", EAxis::Forward},
    {"BackS", 60, "S", EAxis::Back},
    {"RightD", 0, "D", EAxis::Right},
    {"LeftAAfterTurningLeft", -120, "A", EAxis::Left},
    {"HandleMovementOffChangesNothing", 40, "W", EAxis::Forward, false},
};

class WalkthroughWalkTest : public WalkthroughCharacterTest,
                            public ::testing::WithParamInterface<FWalkCase> {};

}  // namespace

// Turns the view, holds one key for a fixed number of frames, then compares the distance and the
// direction of the walk separately, so that a wrong speed and a wrong axis fail in different
// checks.
TEST_P(WalkthroughWalkTest, HoldingAKeyWalksAlongTheCapsuleAxisAtWalkingSpeed) {
  const FWalkCase& Case = GetParam();
  navigazione_player_C* Character = Visitor();
  Character->bHandleMovement = Case.bHandleMovement;
  if (Case.TurnMouseX != 0) DragView(Case.TurnMouseX, 0);
  // The expected capsule yaw is absolute, so the visitor has to start at yaw 0; a drag of 60 gives
  // 60 * 0.3 * 2.5 = 45.
  const float ExpectedYaw = Case.TurnMouseX * MouseSensitivity * ControllerYawScale;
  EXPECT_NEAR(AngleDelta(Character->GetCapsuleComponent()->GetComponentRotation().Yaw, 0),
              ExpectedYaw, 1e-3f);

  // The axes must be read after the drag, because the capsule turns with the view's yaw. Back and
  // left have no vector of their own and are the negated forward and right.
  const FVector Forward = Character->GetCapsuleComponent()->GetForwardVector();
  const FVector Right = Character->GetCapsuleComponent()->GetRightVector();
  const FVector Along = Case.Along == EAxis::Forward ? Forward
                        : Case.Along == EAxis::Back  ? Forward * -1
                        : Case.Along == EAxis::Right ? Right
                                                     : Right * -1;
  const FVector Start = Character->GetActorLocation();
  constexpr int Frames = 60;
  FViewportInput::Get().PressKey(FKey(FName(Case.Key)));
  TickFrames(Frames);
  FViewportInput::Get().ReleaseKey(FKey(FName(Case.Key)));

  const FVector Moved = Character->GetActorLocation() - Start;
  const float Distance = Moved.Size();
  // The walk may not exceed full speed over all 60 frames, but may fall short by up to two frames
  // of travel. With frames of 1/60 s, for example, the distance must lie between about 48.3 and
  // 50.
  EXPECT_LE(Distance, WalkSpeed * Frames * FrameSeconds() + 1e-3f);
  EXPECT_GE(Distance, WalkSpeed * (Frames - 2) * FrameSeconds());
  const FVector Direction = Moved.GetSafeNormal();
  // Comparing unit vectors leaves the distance out of the direction check. Height is held to zero
  // separately, since walking must not lift or sink the character.
  EXPECT_NEAR(Direction.X, Along.X, 1e-4f);
  EXPECT_NEAR(Direction.Y, Along.Y, 1e-4f);
  EXPECT_FLOAT_EQ(Moved.Z, 0);
}

// The row names become part of the test names, so GoogleTest needs them distinct and made of
// letters, digits or underscores only.
INSTANTIATE_TEST_SUITE_P(Keys, WalkthroughWalkTest, ::testing::ValuesIn(WalkCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

namespace {
// The expected changes are in degrees: mouse units times sensitivity times 2.5, with the sign
// flipped for Y. Moving 2 down at 0.3 gives a pitch of -1.5, and 1 up at sensitivity 1.0 gives
// 2.5.
struct FLookCase {
  const char* Name;
  float MouseX, MouseY;  // screen Y grows downwards
  bool bCaptured;        // the left button is held over the scene
  float MouseYSensitivity;
  float YawChange, PitchChange;
};
// clang-format off
const FLookCase LookCases[] = {
    {"MouseRightTurnsRight", 1, 0, true, 0.3f, 0.75f, 0},
    {"MouseLeftTurnsLeft", -4, 0, true, 0.3f, -3.0f, 0},
    {"YawIgnoresMouseYSensitivity", 1, 0, true, 5.0f, 0.75f, 0},
    {"MouseUpLooksUp", 0, -1, true, 0.3f, 0, 0.75f},
    {"MouseDownLooksDown", 0, 2, true, 0.3f, 0, -1.5f},
    {"PitchFollowsMouseYSensitivity", 0, -1, true, 1.0f, 0, 2.5f},
    {"UncapturedMouseOnlyMovesThePointer", 50, -30, false, 0.3f, 0, 0},
};
// clang-format on

class WalkthroughLookTest : public WalkthroughCharacterTest,
                            public ::testing::WithParamInterface<FLookCase> {};
}  // namespace

TEST_P(WalkthroughLookTest, TheMouseTurnsTheView) {
  const FLookCase& Case = GetParam();
  // Only the Y sensitivity is replaced. The X sensitivity keeps its initial value, so the row with
  // 5.0 still expects a yaw of 0.75 for one unit.
  Visitor()->MouseYSensitivity = Case.MouseYSensitivity;
  const FRotator Before = ControlRotation();
  if (Case.bCaptured) {
    DragView(Case.MouseX, Case.MouseY);
  } else {
    // Without the button held, the same kind of movement must shift the pointer by exactly the
    // mouse offset, while the checks below expect the view to stay where it was.
    PointAt(SceneSpot);
    FViewportInput::Get().MoveMouse(Case.MouseX, Case.MouseY);
    TickFrames(1);
    EXPECT_EQ(FViewportInput::Get().GetPointer(),
              (FVector2D{SceneSpot.X + Case.MouseX, SceneSpot.Y + Case.MouseY}));
  }
  const FRotator After = ControlRotation();
  EXPECT_NEAR(AngleDelta(After.Yaw, Before.Yaw), Case.YawChange, 1e-4f);
  EXPECT_NEAR(AngleDelta(After.Pitch, Before.Pitch), Case.PitchChange, 1e-4f);
  EXPECT_EQ(Visitor()->Camera->GetViewRotation(), After);
}

INSTANTIATE_TEST_SUITE_P(Mouse, WalkthroughLookTest, ::testing::ValuesIn(LookCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

namespace {
struct FLookUpBandCase {
  const char* Name;
  float ControlPitch;
  float ScaledValue;  // the up value times the mouse sensitivity
  bool bAdded;
};
const FLookUpBandCase LookUpBandCases[] = {
    {"StraightUpIsDropped", 89.99f, 0.005f, false},
    {"LevelPlusAQuarterTurnIsDropped", 0, 90, false},
    {"JustBelowTheBandIsAdded", 89.9f, 0.005f, true},
    {"JustAboveTheBandIsAdded", 90.1f, 0.005f, true},
    {"Pitch80IsAdded", 80, 0.005f, true},
    {"LookingStraightDownIsAdded", 270, 0.005f, true},
    {"DownwardsFromLevelIsAdded", 0, -0.3f, true},
};
class WalkthroughLookUpBandTest : public WalkthroughCharacterTest,
                                  public ::testing::WithParamInterface<FLookUpBandCase> {};
}  // namespace

// Calls the axis handler directly at a chosen pitch and measures what reaches the controller's
// rotation input. No frame is ticked in between, so the input is still there to be read.
TEST_P(WalkthroughLookUpBandTest, PitchInputIsDroppedOnlyWhereTheViewWouldStandVertical) {
  const FLookUpBandCase& Case = GetParam();
  Player()->SetControlRotation({Case.ControlPitch, 0, 0});
  // The handler multiplies by the sensitivity itself, so the wanted product is divided first: 90
  // becomes an axis value of 300. The product is then formed again, because float division and
  // multiplication need not return exactly the number in the table.
  const float UpValue = Case.ScaledValue / MouseSensitivity;
  const float Scaled = UpValue * MouseSensitivity;
  const float Before = Player()->GetRotationInput().Pitch;

  ASSERT_TRUE(
      CallWithFloat(Visitor(), "InpAxisEvt_Guarda_Alto/Basso_K2Node_InputAxisEvent_6", UpValue));

  // The raw axis value is stored in every case, also when the pitch input is dropped.
  EXPECT_FLOAT_EQ(Visitor()->K2Node_InputAxisEvent_AxisValue_1, UpValue);
  const float Added = Player()->GetRotationInput().Pitch - Before;
  // The controller applies its own pitch scale on top of the sensitivity, so an accepted value
  // arrives as the product of both.
  EXPECT_FLOAT_EQ(Added, Case.bAdded ? Scaled * Player()->InputPitchScale : 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Pitches, WalkthroughLookUpBandTest, ::testing::ValuesIn(LookUpBandCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

namespace {
struct FNotANumberCase {
  const char* Name;
  const char* Function;
  float Value;
  // The word that the engine's warning uses for the axis; the test builds the expected log text
  // from it.
  const char* Axis;
};
const FNotANumberCase NotANumberCases[] = {
    {"LookUpNaN", "LookUp", std::numeric_limits<float>::quiet_NaN(), "pitch"},
    {"LookUpInfinity", "LookUp", std::numeric_limits<float>::infinity(), "pitch"},
    {"LookRightNaN", "LookRight", std::numeric_limits<float>::quiet_NaN(), "yaw"},
};
class WalkthroughNotANumberTest : public WalkthroughCharacterTest,
                                  public ::testing::WithParamInterface<FNotANumberCase> {};
}  // namespace

// The character hands the value on unchecked and the controller side discards it with a warning.
// The frame after the call gives the input its chance to reach the view, which must not change.
TEST_P(WalkthroughNotANumberTest, PassesThroughAndTheEngineDropsIt) {
  const FNotANumberCase& Case = GetParam();
  const FRotator Before = ControlRotation();
  // The search starts at this index, so an earlier warning with the same text cannot satisfy the
  // test.
  const size_t LogStart = FOutputLog::Get().Lines().size();

  ASSERT_TRUE(CallWithFloat(Visitor(), Case.Function, Case.Value));
  TickFrames(1);

  const std::optional<size_t> Dropped =
      FindLog(std::string("Ignored ") + Case.Axis + " input that is not finite", LogStart);
  // This has to stop the test on failure, as the next line dereferences the optional.
  ASSERT_TRUE(Dropped) << Describe(FOutputLog::Get().Lines());
  EXPECT_EQ(FOutputLog::Get().Lines()[*Dropped].Verbosity, ELogVerbosity::Warning);
  const FRotator After = ControlRotation();
  EXPECT_EQ(After, Before);
  EXPECT_TRUE(std::isfinite(Visitor()->Camera->GetViewRotation().Pitch));
}

INSTANTIATE_TEST_SUITE_P(Values, WalkthroughNotANumberTest, ::testing::ValuesIn(NotANumberCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(WalkthroughCharacterTest, WithoutACapsuleTheKeysMoveNothing) {
  navigazione_player_C* Character = Visitor();
  const FVector Start = Character->GetActorLocation();
  // Only the character's own capsule pointer is cleared; its location can still be read for the
  // comparisons below.
  Character->CapsuleComponent = nullptr;

  for (const char* Key : {"W", "D"}) {
    SCOPED_TRACE(Key);
    FViewportInput::Get().PressKey(FKey(FName(Key)));
    TickFrames(30);
    FViewportInput::Get().ReleaseKey(FKey(FName(Key)));
    EXPECT_EQ(Character->GetActorLocation(), Start);
  }
  // Calling the movement function directly shows that the input is dropped before it becomes
  // pending movement, not merely left without effect by the frame.
  ASSERT_TRUE(CallWithFloat(Character, "ForwardMovement", 1));
  EXPECT_EQ(Character->GetPendingMovementInputVector(), FVector());
  EXPECT_TRUE(LogProblems().empty()) << Describe(LogProblems());
}

TEST_F(WalkthroughCharacterTest, WithoutAControllerTheViewIsLevelAndLookingDoesNothing) {
  // The yaw of 90 makes the actor's own rotation differ from the zero control rotation, so the
  // checks can tell which of the two is used.
  auto* Unpossessed = World()->SpawnActor<navigazione_player_C>(
      navigazione_player_C::GetClassObject(), {500, 0, 90}, {0, 90, 0});
  ASSERT_NE(Unpossessed, nullptr);
  ASSERT_EQ(Unpossessed->GetController(), nullptr);
  EXPECT_EQ(Unpossessed->GetControlRotation(), FRotator());
  // Kept to show that looking through the unpossessed character does not reach the player's
  // controller either.
  const FRotator PlayerView = ControlRotation();

  // At pitch 0 an up value of 300 (a quarter turn) lies in the band; a small one does not.
  for (const float UpValue : {300.0f, 1.0f}) {
    ASSERT_TRUE(CallWithFloat(Unpossessed, "LookUp", UpValue));
  }
  ASSERT_TRUE(CallWithFloat(Unpossessed, "LookRight", 1));
  ASSERT_TRUE(CallWithFloat(Unpossessed, "ForwardMovement", 1));
  // Read before the frame is ticked, so the result does not depend on what a frame does with
  // pending input. Forward at yaw 90 is the world's Y axis, hence (0, 1).
  const FVector Pending = Unpossessed->GetPendingMovementInputVector();
  EXPECT_NEAR(Pending.X, 0, 1e-5f);
  EXPECT_NEAR(Pending.Y, 1, 1e-5f);
  TickFrames(1);

  EXPECT_EQ(Unpossessed->GetControlRotation(), FRotator());
  EXPECT_EQ(ControlRotation(), PlayerView);
  // With no controller to follow, the camera takes the actor's rotation rather than the zero
  // control rotation.
  EXPECT_EQ(Unpossessed->Camera->GetViewRotation(), (FRotator{0, 90, 0}));
  EXPECT_TRUE(LogProblems().empty()) << Describe(LogProblems());
}

TEST_F(WalkthroughCharacterTest, ANewCharacterIsASlimWalkerWithAFollowingCamera) {
  auto* Fresh = World()->SpawnActor<navigazione_player_C>(navigazione_player_C::GetClassObject(),
                                                          {200, 100, 90});
  ASSERT_NE(Fresh, nullptr);
  UCapsuleComponent* Capsule = Fresh->GetCapsuleComponent();
  ASSERT_NE(Capsule, nullptr);
  EXPECT_EQ(Capsule->GetName(), "CollisionCylinder");
  EXPECT_EQ(Fresh->GetRootComponent(), Capsule);
  EXPECT_FLOAT_EQ(Capsule->CapsuleHalfHeight, 85);
  EXPECT_FLOAT_EQ(Capsule->CapsuleRadius, 20);
  EXPECT_EQ(Capsule->AreaClass, UNavArea_Obstacle::StaticClass());
  EXPECT_FALSE(Capsule->CanEverAffectNavigation());

  UCharacterMovementComponent* Movement = Fresh->GetCharacterMovement();
  ASSERT_NE(Movement, nullptr);
  EXPECT_FLOAT_EQ(Movement->MaxWalkSpeed, 50);
  EXPECT_FLOAT_EQ(Movement->MaxWalkSpeedCrouched, 150);
  EXPECT_TRUE(Movement->bCanWalkOffLedgesWhenCrouching);
  EXPECT_FALSE(Movement->UseAccelerationForPaths());

  ASSERT_NE(Fresh->Mesh, nullptr);
  EXPECT_EQ(Fresh->Mesh->GetAttachParent(), Capsule);

  UCameraComponent* Camera = Fresh->Camera;
  ASSERT_NE(Camera, nullptr);
  EXPECT_EQ(Camera->GetName(), "Camera");
  EXPECT_EQ(Camera->GetAttachParent(), Capsule);
  EXPECT_EQ(Camera->RelativeLocation, (FVector{34, 0, 100}));
  // The character spawns unrotated at (200, 100, 90), so the relative offset (34, 0, 100) simply
  // adds up to (234, 100, 190).
  EXPECT_EQ(Camera->GetComponentLocation(), (FVector{234, 100, 190}));
  EXPECT_TRUE(Camera->bUsePawnControlRotation);
  EXPECT_FALSE(Camera->CanEverAffectNavigation());

  EXPECT_TRUE(Fresh->bHandleMovement);
  // The expected angles in the look and walk tables are worked out from these initial
  // sensitivities; a change here has to be carried over to MouseSensitivity and the table rows.
  EXPECT_FLOAT_EQ(Fresh->MouseXSensitivity, 0.3f);
  EXPECT_FLOAT_EQ(Fresh->MouseYSensitivity, 0.3f);
  EXPECT_EQ(Fresh->DefaultUpdateOverlapsMethodDuringLevelStreaming,
            EActorUpdateOverlapsMethod::OnlyUpdateMovable);

  // The post-load step marks the camera native again whatever it was.
  Camera->CreationMethod = EComponentCreationMethod::Instance;
  Fresh->PostLoadSubobjects(nullptr);
  EXPECT_EQ(Camera->CreationMethod, EComponentCreationMethod::Native);
}

TEST_F(WalkthroughCharacterTest, TheCameraTurnsWithTheViewAndStaysAheadOfTheCapsule) {
  navigazione_player_C* Character = Visitor();
  DragView(120, -20);  // a quarter turn right, 15 degrees up
  const FRotator View = ControlRotation();
  EXPECT_NEAR(View.Yaw, 90, 1e-3f);
  EXPECT_NEAR(View.Pitch, 15, 1e-3f);
  EXPECT_EQ(Character->Camera->GetViewRotation(), View);
  // The capsule turns with the yaw only; the camera sits 34 ahead of it and 100 up.
  const FVector Capsule = Character->GetActorLocation();
  const FVector Camera = Character->Camera->GetComponentLocation();
  EXPECT_NEAR(Camera.X - Capsule.X, 0, 1e-3f);
  // Turned by a yaw of 90, the offset (34, 0, 100) becomes (0, 34, 100). Had the capsule also
  // pitched by 15 degrees, the camera would sit only about 7 ahead and 105 up.
  EXPECT_NEAR(Camera.Y - Capsule.Y, 34, 1e-3f);
  EXPECT_NEAR(Camera.Z - Capsule.Z, 100, 1e-3f);
}

TEST_F(WalkthroughCharacterTest, TheFourAxesAreBoundInOrderToTheirHandlers) {
  struct FAxisRow {
    const char* Axis;
    const char* Handler;
  };
  // The order of the rows is part of the check, because the loop below compares by index: the same
  // four bindings in another order would fail.
  const FAxisRow Axes[] = {
      {"Guarda_Destra/Sinistra", "InpAxisEvt_Guarda_Destra/Sinistra_K2Node_InputAxisEvent_7"},
      {"Guarda_Alto/Basso", "InpAxisEvt_Guarda_Alto/Basso_K2Node_InputAxisEvent_6"},
      {"Muovi_Destra/Sinistra", "InpAxisEvt_Muovi_Destra/Sinistra_K2Node_InputAxisEvent_5"},
      {"Muovi_Avanti/Indietro", "InpAxisEvt_Muovi_Avanti/Indietro_K2Node_InputAxisEvent_4"},
  };
  auto* Class = Cast<UDynamicClass>(navigazione_player_C::GetClassObject());
  ASSERT_NE(Class, nullptr);
  UInputAxisDelegateBinding* Binding = nullptr;
  for (UObject* Object : Class->DynamicBindingObjects) {
    if (Object->GetName() == "InputAxisDelegateBinding_1") {
      Binding = Cast<UInputAxisDelegateBinding>(Object);
    }
  }
  ASSERT_NE(Binding, nullptr);
  // Equal sizes are asserted here and for the input component, so the loop can index all three
  // lists with one counter.
  ASSERT_EQ(Binding->InputAxisDelegateBindings.size(), std::size(Axes));

  // The possessed character's input component receives them in the same order.
  UInputComponent* Input = Visitor()->GetInputComponent();
  ASSERT_NE(Input, nullptr);
  ASSERT_EQ(Input->AxisBindings.size(), std::size(Axes));
  EXPECT_EQ(Player()->CurrentInputStack.front(), Input);
  for (size_t Index = 0; Index < std::size(Axes); ++Index) {
    SCOPED_TRACE(Axes[Index].Axis);
    const FBlueprintInputAxisDelegateBinding& Entry = Binding->InputAxisDelegateBindings[Index];
    EXPECT_EQ(Entry.InputAxisName, FName(Axes[Index].Axis));
    EXPECT_EQ(Entry.FunctionNameToBind, FName(Axes[Index].Handler));
    EXPECT_TRUE(Entry.bConsumeInput);
    EXPECT_FALSE(Entry.bExecuteWhenPaused);
    EXPECT_TRUE(Entry.bOverrideParentBinding);
    EXPECT_EQ(Input->AxisBindings[Index].AxisName, FName(Axes[Index].Axis));
    EXPECT_EQ(Input->AxisBindings[Index].AxisDelegate.GetFunctionName(),
              FName(Axes[Index].Handler));
    // The handler must be bound to this very character, not just to a function of the right name.
    EXPECT_EQ(Input->AxisBindings[Index].AxisDelegate.GetUObject(), Visitor());
  }
}
