/*
 * Builds a HUD with a bare scene root and, on request, opens a menu widget for the owning player
 * and directs input to it.
 */
#include "Shared/Menus/MenuHUD.h"

#include "CoreUObject/ConvertedClasses.h"
#include "Engine/Controller.h"
#include "Engine/GameplayStatics.h"
#include "Shared/Runtime/ActorSupport.h"
#include "UMG/UserWidget.h"
#include "UMG/WidgetBlueprintLibrary.h"

AMenuHUD::AMenuHUD() {
  DefaultSceneRoot = CreateDefaultSubobject<USceneComponent>(FName("DefaultSceneRoot"));
  RootComponent = DefaultSceneRoot;
  if (DefaultSceneRoot) {
    DefaultSceneRoot->CreationMethod = EComponentCreationMethod::Native;
    WriteCanEverAffectNavigation(DefaultSceneRoot, false);
  }
  // Clearing first leaves "AI" as the sole entry, whatever the base constructor put there.
  DebugDisplay.clear();
  DebugDisplay.reserve(1);
  DebugDisplay.push_back(FName("AI"));
  ToggledDebugCategories.clear();
  DefaultUpdateOverlapsMethodDuringLevelStreaming = EActorUpdateOverlapsMethod::OnlyUpdateMovable;
}

void AMenuHUD::PostLoadSubobjects(FObjectInstancingGraph* OuterInstanceGraph) {
  CompleteActorSubobjectLoad(OuterInstanceGraph);
  MarkComponentsNative({DefaultSceneRoot});
}

void AMenuHUD::ShowMenu(UClass* MenuClass, EOwnerTest OwnerTest) {
  // PassUnchecked skips this test, so even an invalid owner goes on to SpawnObject as the outer.
  if (OwnerTest == EOwnerTest::TestOwner && !IsValid(PlayerOwner)) return;
  auto* Menu = Cast<UUserWidget>(GameplayStatics::SpawnObject(MenuClass, PlayerOwner));
  // Also catches a MenuClass that is not a user widget, since the cast then gives null.
  if (!IsValid(Menu)) return;
  Menu->AddToViewport(0);
  UWidgetBlueprintLibrary::SetInputMode_GameAndUIEx(PlayerOwner, Menu, EMouseLockMode::DoNotLock,
                                                    true);
}
