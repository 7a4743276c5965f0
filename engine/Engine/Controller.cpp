/*
 * Links controllers to pawns and turns a player's input into view rotation. Possess and UnPossess
 * keep a controller to one pawn at a time, and the player version also puts the pawn's input
 * component at the front of the input stack. Each PlayerTick sends axis values to the bindings of
 * that stack, whose handlers may add rotation input, and then applies the gathered sum to the
 * control rotation and the pawn.
 */
#include "Engine/Controller.h"

#include <cmath>

#include "Core/Log.h"
#include "Core/Snapshot.h"
#include "CoreUObject/GarbageCollection.h"
#include "Engine/Engine.h"
#include "Engine/HUD.h"
#include "Engine/InputComponent.h"
#include "Engine/Pawn.h"
#include "Engine/PlayerInput.h"

IMPLEMENT_ENGINE_CLASS(AController, "/Script/Engine", "Controller", CLASS_None, "Game")
IMPLEMENT_ENGINE_CLASS(APlayerController, "/Script/Engine", "PlayerController", CLASS_Config,
                       "Game")

namespace {
float NormalizeAxis360(float Angle) {
  // fmod keeps the sign of its argument, so -90 stays -90 here and becomes 270 in the next line.
  Angle = std::fmod(Angle, 360.0f);
  return Angle < 0 ? Angle + 360.0f : Angle;
}
// Signed angle in (-180, 180].
float NormalizeAxis180(float Angle) {
  // For example 270 becomes -90, while 180 stays 180.
  Angle = NormalizeAxis360(Angle);
  return Angle > 180.0f ? Angle - 360.0f : Angle;
}
}  // namespace

AController::AController() {
  TransformComponent = CreateDefaultSubobject<USceneComponent>(FName("TransformComponent0"));
  RootComponent = TransformComponent;
}

void AController::SetControlRotation(const FRotator& Rotation) {
  ControlRotation = {NormalizeAxis360(Rotation.Pitch), NormalizeAxis360(Rotation.Yaw),
                     NormalizeAxis360(Rotation.Roll)};
}

void AController::Possess(APawn* InPawn) {
  if (Pawn == InPawn) return;
  // Releases the current pawn first, so Possess(nullptr) amounts to UnPossess.
  UnPossess();
  if (!InPawn) return;
  // Takes the pawn away from another controller before claiming it, so that two controllers do not
  // hold it at once.
  if (InPawn->Controller) InPawn->Controller->UnPossess();
  Pawn = InPawn;
  // The view starts out facing the way the pawn does; this is set before PossessedBy, so the
  // pawn's code already sees it.
  SetControlRotation(InPawn->GetActorRotation());
  InPawn->PossessedBy(this);
}

void AController::UnPossess() {
  if (!Pawn) return;
  APawn* Old = Pawn;
  // Cleared before the pawn is told, so a nested UnPossess call from UnPossessed returns at once.
  Pawn = nullptr;
  Old->UnPossessed();
}

APlayerController::APlayerController()
    : bShowMouseCursor(false),
      bEnableClickEvents(false),
      bEnableTouchEvents(true),
      bEnableMouseOverEvents(false),
      bEnableStreamingSource(true),
      PlayerInput(std::make_unique<FPlayerInput>()) {
  // The mappings the engine loaded at start-up (engine state).
  PlayerInput->AxisMappings = FEngine::Get().GetInputAxisMappings();
}

// Defined here because the unique_ptr needs the complete FPlayerInput to delete it, and the header
// only declares that type.
APlayerController::~APlayerController() = default;

void APlayerController::Possess(APawn* InPawn) {
  AController::Possess(InPawn);
  std::erase_if(CurrentInputStack, [](UInputComponent* C) { return !IsValid(C); });
  if (Pawn) {
    // Runs before the component is fetched, so one that the setup creates is picked up.
    Pawn->SetupPlayerInputComponent();
    if (UInputComponent* Input = Pawn->GetInputComponent()) {
      CurrentInputStack.insert(CurrentInputStack.begin(), Input);
    }
  }
}

namespace {
bool AcceptRotationInput(float Value, const char* Axis) {
  // A NaN added to RotationInput would pass into ControlRotation and stay there through each later
  // sum.
  if (std::isfinite(Value)) return true;
  UE_LOG("LogPlayerController", ELogVerbosity::Warning, "Ignored {} input that is not finite",
         Axis);
  return false;
}
}  // namespace

void APlayerController::AddYawInput(float Value) {
  // Adds to the frame's sum, so several calls accumulate; at the default scale an input of 1 turns
  // the view by 2.5 degrees.
  if (AcceptRotationInput(Value, "yaw")) RotationInput.Yaw += Value * InputYawScale;
}

void APlayerController::AddPitchInput(float Value) {
  if (AcceptRotationInput(Value, "pitch")) RotationInput.Pitch += Value * InputPitchScale;
}

void APlayerController::AddRollInput(float Value) {
  if (AcceptRotationInput(Value, "roll")) RotationInput.Roll += Value * InputRollScale;
}

void APlayerController::UpdateRotation(float) {
  FRotator Rotation = ControlRotation;
  Rotation.Yaw += RotationInput.Yaw;
  Rotation.Roll += RotationInput.Roll;
  if (RotationInput.Pitch != 0) {
    // Stored pitch lies in [0, 360), so it must be made signed before clamping. Pitch 350 with
    // input -85 gives 265, then -95, clamped to -89.9 and stored as about 270.1.
    const float Pitch = NormalizeAxis180(Rotation.Pitch + RotationInput.Pitch);
    Rotation.Pitch = std::fmin(std::fmax(Pitch, ViewPitchMin), ViewPitchMax);
  }
  // Emptied once applied, or the same input would turn the view again next frame.
  RotationInput = {};
  SetControlRotation(Rotation);
  if (Pawn) Pawn->FaceRotation(ControlRotation);
}

void APlayerController::ProcessPlayerInput(float) {
  // In game-and-UI mode the mouse turns the view only while it is captured.
  if (InputMode.Kind != FInputModeState::EKind::GameOnly && !bMouseCaptured) {
    // Must come before the axis values are read below.
    PlayerInput->DiscardMouseMovement();
  }
  std::erase_if(CurrentInputStack, [](UInputComponent* C) { return !IsValid(C); });
  // Walks a copy, since a handler may change the stack, for instance by possessing another pawn.
  for (UInputComponent* Input : TSnapshot<UInputComponent*>(CurrentInputStack)) {
    for (FInputAxisBinding& Binding : Input->AxisBindings) {
      Binding.AxisValue = PlayerInput->GetAxisValue(Binding.AxisName);
      // The delegate gets the address of a copy as its parameter block, so a handler cannot alter
      // the stored AxisValue through it.
      float Parms = Binding.AxisValue;
      Binding.AxisDelegate.ProcessDelegate(&Parms);
    }
  }
  // Comes last, after the bindings have read this frame's input.
  PlayerInput->EndFrame();
}

void APlayerController::PlayerTick(float DeltaSeconds) {
  // Runs first, so rotation added by the axis handlers turns the view in the same frame.
  ProcessPlayerInput(DeltaSeconds);
  UpdateRotation(DeltaSeconds);
}

void APlayerController::ConsoleCommand(const std::string& Command) {
  FEngine::Get().Exec(Command, this);
}

void AController::ReportNativeReferences(FReferenceCollector& Collector) {
  Collector.AddReferencedObject(TransformComponent);
  Collector.AddReferencedObject(Pawn);
  Super::ReportNativeReferences(Collector);
}

void APlayerController::ReportNativeReferences(FReferenceCollector& Collector) {
  Collector.AddReferencedObject(MyHUD);
  // A component pointer held in the stack must be reported here, as the stack is a plain native
  // array.
  Collector.AddReferencedList(CurrentInputStack);
  // As in the engine, the focus does not keep a widget on the screen or alive.
  Collector.AddWeakReferencedObject(InputMode.WidgetToFocus);
  Super::ReportNativeReferences(Collector);
}
