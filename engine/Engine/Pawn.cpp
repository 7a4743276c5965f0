/*
 * Connects a pawn to its controller and builds the character's default components. Movement input
 * is summed in the pawn until a movement component consumes it, while look input is passed on to
 * the controller, which also supplies the control rotation. PossessedBy and UnPossessed set and
 * clear the Controller pointer that these methods read, and they accept it being null.
 */
#include "Engine/Pawn.h"

#include "CoreUObject/GarbageCollection.h"
#include "Engine/Controller.h"
#include "Engine/InputComponent.h"
#include "Engine/MovementComponent.h"

IMPLEMENT_ENGINE_CLASS(APawn, "/Script/Engine", "Pawn", CLASS_None, "Game")
IMPLEMENT_ENGINE_CLASS(ACharacter, "/Script/Engine", "Character", CLASS_Config, "Game")

APawn::~APawn() = default;

void APawn::AddMovementInput(FVector WorldDirection, float ScaleValue, bool) {
  // Calls add up without a length limit; the movement component's velocity step does the clamping.
  ControlInputVector += WorldDirection * ScaleValue;
}

FVector APawn::ConsumeMovementInputVector() {
  const FVector Input = ControlInputVector;
  // Cleared after the copy, so a second call without new input returns a zero vector.
  ControlInputVector = {};
  return Input;
}

void APawn::AddControllerYawInput(float Value) {
  // The cast lets only a player controller receive look input; with another controller or none,
  // the value is dropped. Pitch and roll filter the same way.
  if (auto* Player = Cast<APlayerController>(Controller); Player && Value != 0) {
    Player->AddYawInput(Value);
  }
}

void APawn::AddControllerPitchInput(float Value) {
  if (auto* Player = Cast<APlayerController>(Controller); Player && Value != 0) {
    Player->AddPitchInput(Value);
  }
}

void APawn::AddControllerRollInput(float Value) {
  if (auto* Player = Cast<APlayerController>(Controller); Player && Value != 0) {
    Player->AddRollInput(Value);
  }
}

FRotator APawn::GetControlRotation() const {
  return Controller ? Controller->GetControlRotation() : FRotator();
}

void APawn::FaceRotation(FRotator NewControlRotation) {
  // Starts from the current rotation, so an axis whose flag is off keeps its angle. With the
  // default flags only yaw follows the controller.
  FRotator Rotation = GetActorRotation();
  if (bUseControllerRotationPitch) Rotation.Pitch = NewControlRotation.Pitch;
  if (bUseControllerRotationYaw) Rotation.Yaw = NewControlRotation.Yaw;
  if (bUseControllerRotationRoll) Rotation.Roll = NewControlRotation.Roll;
  SetActorRotation(Rotation);
}

void APawn::PossessedBy(AController* NewController) {
  Controller = NewController;
}

void APawn::UnPossessed() {
  Controller = nullptr;
}

void APawn::SetupPlayerInputComponent() {
  if (!InputComponent) {
    InputComponent = NewObject<UInputComponent>(this, FName("PawnInputComponent0"));
  }
  if (InputComponent) {
    // An existing component is reused, so its old axis bindings must go first; otherwise a second
    // setup would bind each axis twice.
    InputComponent->AxisBindings.clear();
    BindInputDelegates(GetClass(), InputComponent, this);
  }
}

ACharacter::ACharacter() {
  CapsuleComponent = CreateDefaultSubobject<UCapsuleComponent>(FName("CollisionCylinder"));
  // The capsule comes first because the movement component and the mesh below both refer to it.
  RootComponent = CapsuleComponent;
  CharacterMovement = CreateDefaultSubobject<UCharacterMovementComponent>(FName("CharMoveComp"));
  // Set here, so the movement tick does not need its fallback to the root component.
  if (CharacterMovement) CharacterMovement->UpdatedComponent = CapsuleComponent;
  Mesh = CreateDefaultSubobject<USkeletalMeshComponent>(FName("CharacterMesh0"));
  if (Mesh) {
    AttachComponentToParent(Mesh, CapsuleComponent, EAttachmentRule::KeepRelative,
                            EAttachmentRule::KeepRelative, EAttachmentRule::KeepRelative, false);
  }
}

void APawn::ReportNativeReferences(FReferenceCollector& Collector) {
  Collector.AddReferencedObject(Controller);
  Collector.AddReferencedObject(InputComponent);
  Super::ReportNativeReferences(Collector);
}

void ACharacter::ReportNativeReferences(FReferenceCollector& Collector) {
  Collector.AddReferencedObject(Mesh);
  Collector.AddReferencedObject(CharacterMovement);
  Collector.AddReferencedObject(CapsuleComponent);
  Super::ReportNativeReferences(Collector);
}
