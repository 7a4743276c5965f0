#pragma once
// Pawns are the actors a controller possesses; the character walks with a capsule and a mesh.

#include "Engine/Actor.h"

class AController;
class UInputComponent;
class UCapsuleComponent;
class UCharacterMovementComponent;
class USkeletalMeshComponent;

class APawn : public AActor {
  DECLARE_ENGINE_CLASS(APawn, AActor)
 public:
  void ReportNativeReferences(FReferenceCollector& Collector) override;
  ~APawn() override;
  void AddMovementInput(FVector WorldDirection, float ScaleValue = 1.0f, bool bForce = false);
  // The input gathered since the last call, which the movement component consumes.
  FVector ConsumeMovementInputVector();
  FVector GetPendingMovementInputVector() const { return ControlInputVector; }
  void AddControllerYawInput(float Value);
  void AddControllerPitchInput(float Value);
  void AddControllerRollInput(float Value);
  // The controller's rotation, or a zero rotation without a controller.
  FRotator GetControlRotation() const;
  AController* GetController() const { return Controller; }

  // Turns the pawn to the controller's yaw (and pitch and roll where asked).
  virtual void FaceRotation(FRotator NewControlRotation);
  virtual void PossessedBy(AController* NewController);
  virtual void UnPossessed();
  // Creates the input component and binds the class's input-axis bindings to it.
  virtual void SetupPlayerInputComponent();
  UInputComponent* GetInputComponent() const { return InputComponent; }

  AController* Controller = nullptr;
  UInputComponent* InputComponent = nullptr;
  bool bUseControllerRotationPitch = false;
  bool bUseControllerRotationYaw = true;
  bool bUseControllerRotationRoll = false;

 private:
  FVector ControlInputVector;
};

class ACharacter : public APawn {
  DECLARE_ENGINE_CLASS(ACharacter, APawn)
 public:
  void ReportNativeReferences(FReferenceCollector& Collector) override;
  ACharacter();
  UCapsuleComponent* GetCapsuleComponent() const { return CapsuleComponent; }
  UCharacterMovementComponent* GetCharacterMovement() const { return CharacterMovement; }

  USkeletalMeshComponent* Mesh = nullptr;
  UCharacterMovementComponent* CharacterMovement = nullptr;
  UCapsuleComponent* CapsuleComponent = nullptr;
};
