#pragma once
// Widget operations of the system's graphs: creating user widgets, and the input mode that a
// player controller hands the window.

#include "Engine/EngineTypes.h"
#include "UMG/Widget.h"

class APlayerController;
class UUserWidget;

class UWidgetBlueprintLibrary : public UObject {
  DECLARE_ENGINE_CLASS(UWidgetBlueprintLibrary, UObject)
 public:
  // A new, initialised widget of the class for the context's world, owned by the player when
  // one is given. Null for no class, and null with one warning for a class that is not a user
  // widget or a context without a world.
  static UUserWidget* Create(UObject* WorldContextObject, UClass* WidgetType,
                             APlayerController* OwningPlayer);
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
