#pragma once
// Controllers: what possesses a pawn. The player controller holds the visitor's input state.

#include <memory>

#include "Engine/Actor.h"

class APawn;
class AHUD;
class FPlayerInput;
class UInputComponent;
class UObject;

class AController : public AActor {
  DECLARE_ENGINE_CLASS(AController, AActor)
 public:
  void ReportNativeReferences(FReferenceCollector& Collector) override;
  AController();
  virtual void Possess(APawn* InPawn);
  virtual void UnPossess();
  APawn* GetPawn() const { return Pawn; }
  FRotator GetControlRotation() const { return ControlRotation; }
  // Stores the rotation with its angles normalised to [0, 360).
  void SetControlRotation(const FRotator& Rotation);

  USceneComponent* TransformComponent = nullptr;
  APawn* Pawn = nullptr;
  FRotator ControlRotation;
};

// The input mode a player controller hands the window.
struct FInputModeState {
  enum class EKind : uint8 { GameOnly, UIOnly, GameAndUI };
  EKind Kind = EKind::GameOnly;
  UObject* WidgetToFocus = nullptr;
  EMouseLockMode MouseLockMode = EMouseLockMode::DoNotLock;
  bool bHideCursorDuringCapture = false;
};

class APlayerController : public AController {
  DECLARE_ENGINE_CLASS(APlayerController, AController)
 public:
  void ReportNativeReferences(FReferenceCollector& Collector) override;
  APlayerController();
  ~APlayerController() override;

  // Delivers the frame's input to the axis bindings and applies the rotation input; the world
  // runs it for every player before latent actions and ticks.
  void PlayerTick(float DeltaSeconds);
  void Possess(APawn* InPawn) override;

  // Rotation input, scaled by the input scales; a value that is not finite is dropped with a
  // warning, so that the view cannot become undefined.
  void AddYawInput(float Value);
  void AddPitchInput(float Value);
  void AddRollInput(float Value);
  // Applies the rotation input gathered this frame; pitch stays within the view limits.
  void UpdateRotation(float DeltaSeconds);
  const FRotator& GetRotationInput() const { return RotationInput; }

  void SetInputMode(const FInputModeState& Mode) { InputMode = Mode; }
  const FInputModeState& GetInputMode() const { return InputMode; }
  // Runs a console command as this player.
  void ConsoleCommand(const std::string& Command);
  AHUD* GetHUD() const { return MyHUD; }

  // Gathers the axis values from the keys held and calls every axis binding of the input stack.
  void ProcessPlayerInput(float DeltaSeconds);
  FPlayerInput* GetPlayerInput() const { return PlayerInput.get(); }
  // True while the mouse is captured for looking around (button held over the scene).
  bool bMouseCaptured = false;
  // Input components whose axis bindings receive this player's input, pawn first.
  TArray<UInputComponent*> CurrentInputStack;

  float InputYawScale = 2.5f;
  float InputPitchScale = -2.5f;
  float InputRollScale = 1.0f;
  float ForceFeedbackScale = 1.0f;
  uint32 bShowMouseCursor : 1;
  uint32 bEnableClickEvents : 1;
  uint32 bEnableTouchEvents : 1;
  uint32 bEnableMouseOverEvents : 1;
  uint32 bEnableStreamingSource : 1;
  float ViewPitchMin = -89.9f;
  float ViewPitchMax = 89.9f;
  AHUD* MyHUD = nullptr;

 private:
  FInputModeState InputMode;
  FRotator RotationInput;
  std::unique_ptr<FPlayerInput> PlayerInput;
};
