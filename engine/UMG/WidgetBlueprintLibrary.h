#pragma once
// Widget operations of the system's graphs: the input mode that a player controller hands the
// window.

#include "Engine/EngineTypes.h"
#include "UMG/Widget.h"

class APlayerController;

class UWidgetBlueprintLibrary : public UObject {
  DECLARE_ENGINE_CLASS(UWidgetBlueprintLibrary, UObject)
 public:
  // Game and interface together; nothing happens without a controller.
  static void SetInputMode_GameAndUIEx(APlayerController* PlayerController,
                                       UWidget* InWidgetToFocus = nullptr,
                                       EMouseLockMode InMouseLockMode = EMouseLockMode::DoNotLock,
                                       bool bHideCursorDuringCapture = true);
  static void SetInputMode_UIOnlyEx(APlayerController* PlayerController,
                                    UWidget* InWidgetToFocus = nullptr,
                                    EMouseLockMode InMouseLockMode = EMouseLockMode::DoNotLock);
  static void SetInputMode_GameOnly(APlayerController* PlayerController);
};
