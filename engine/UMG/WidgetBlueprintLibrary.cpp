#include "UMG/WidgetBlueprintLibrary.h"

#include "Engine/Controller.h"

IMPLEMENT_ENGINE_CLASS(UWidgetBlueprintLibrary, "/Script/UMG", "WidgetBlueprintLibrary", 0,
                       "Engine")

namespace {
void ApplyInputMode(APlayerController* PlayerController, FInputModeState::EKind Kind,
                    UWidget* Widget, EMouseLockMode MouseLockMode, bool bHideCursorDuringCapture) {
  if (!IsValid(PlayerController)) return;
  FInputModeState Mode;
  Mode.Kind = Kind;
  Mode.WidgetToFocus = Widget;
  Mode.MouseLockMode = MouseLockMode;
  Mode.bHideCursorDuringCapture = bHideCursorDuringCapture;
  PlayerController->SetInputMode(Mode);
}
}  // namespace

void UWidgetBlueprintLibrary::SetInputMode_GameAndUIEx(APlayerController* PlayerController,
                                                       UWidget* InWidgetToFocus,
                                                       EMouseLockMode InMouseLockMode,
                                                       bool bHideCursorDuringCapture) {
  ApplyInputMode(PlayerController, FInputModeState::EKind::GameAndUI, InWidgetToFocus,
                 InMouseLockMode, bHideCursorDuringCapture);
}

void UWidgetBlueprintLibrary::SetInputMode_UIOnlyEx(APlayerController* PlayerController,
                                                    UWidget* InWidgetToFocus,
                                                    EMouseLockMode InMouseLockMode) {
  ApplyInputMode(PlayerController, FInputModeState::EKind::UIOnly, InWidgetToFocus, InMouseLockMode,
                 false);
}

void UWidgetBlueprintLibrary::SetInputMode_GameOnly(APlayerController* PlayerController) {
  ApplyInputMode(PlayerController, FInputModeState::EKind::GameOnly, nullptr,
                 EMouseLockMode::DoNotLock, false);
}
