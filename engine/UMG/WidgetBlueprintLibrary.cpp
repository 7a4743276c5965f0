/*
 * Creates user widgets for graphs and passes input modes to a player controller. Create checks the
 * class, picks an outer and initialises the new widget before returning it. The three input mode
 * functions differ only in the values they hand to one shared helper.
 */
#include "UMG/WidgetBlueprintLibrary.h"

#include "Core/Log.h"
#include "Engine/Controller.h"
#include "Engine/KismetSystemLibrary.h"
#include "Engine/World.h"
#include "UMG/UserWidget.h"

IMPLEMENT_ENGINE_CLASS(UWidgetBlueprintLibrary, "/Script/UMG", "WidgetBlueprintLibrary", 0,
                       "Engine")

namespace {
// Fills a whole mode state and hands it over in one call, so nothing is carried over from the
// previous mode. An invalid controller leaves everything as it was.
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

// Takes no options: there is no widget to focus, the mouse is not locked and the cursor stays
// shown during capture.
void UWidgetBlueprintLibrary::SetInputMode_GameOnly(APlayerController* PlayerController) {
  ApplyInputMode(PlayerController, FInputModeState::EKind::GameOnly, nullptr,
                 EMouseLockMode::DoNotLock, false);
}

UUserWidget* UWidgetBlueprintLibrary::Create(UObject* WorldContextObject, UClass* WidgetType,
                                             APlayerController* OwningPlayer) {
  if (!WidgetType) return nullptr;
  // IsChildOf also accepts the class itself, so the second test is needed to refuse the plain base
  // class, which has no template to copy.
  if (!WidgetType->IsChildOf(UUserWidget::StaticClass()) ||
      WidgetType == UUserWidget::StaticClass()) {
    UE_LOG("LogUMG", ELogVerbosity::Warning, "Create: {} is not a user widget class",
           WidgetType->GetPathName());
    return nullptr;
  }
  // The outer is what GetOwningPlayer later reads. With no valid player the world takes its place,
  // and the widget then has no owning player.
  UObject* Outer = IsValid(OwningPlayer) ? static_cast<UObject*>(OwningPlayer)
                                         : GetWorldFromContextObject(WorldContextObject);
  if (!Outer) {
    UE_LOG("LogUMG", ELogVerbosity::Warning, "Create: no world to create {} in",
           WidgetType->GetName());
    return nullptr;
  }
  auto* Widget = NewObject<UUserWidget>(Outer, WidgetType);
  // Done here so that the caller can reach the widget's tree and named members before putting it
  // on the screen.
  if (Widget) Widget->Initialize();
  return Widget;
}
