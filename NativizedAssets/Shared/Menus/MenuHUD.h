#pragma once
// The HUD design that the launch, walkthrough and floor-plan HUDs share: a scene root, no drawing,
// and a menu created for the owning player when play begins.

#include "Engine/HUD.h"
#include "Shared/Runtime/ConvertedClass.h"

class AMenuHUD : public AHUD {
 public:
  AMenuHUD();
  void PostLoadSubobjects(FObjectInstancingGraph* OuterInstanceGraph) override;

  USceneComponent* DefaultSceneRoot = nullptr;

 protected:
  enum class EOwnerTest { TestOwner, PassUnchecked };
  // Creates the menu with the owning player as outer, adds it to the viewport at z-order 0 and
  // puts the player into game-and-UI input mode. Without a menu nothing else happens.
  void ShowMenu(UClass* MenuClass, EOwnerTest OwnerTest);
};

// What the walkthrough's and the floor plan's HUDs need themselves, before their menu's rows.
inline constexpr CompactDependencyRow InGameMenuHUDDependencies[] = {
    LoadBefore::SceneComponent,          LoadLater::GameplayStatics,
    LoadLater::PlayerController,         LoadBefore::HUD,
    LoadLater::KismetSystemLibrary,      LoadLater::UserWidget,
    LoadLater::WidgetBlueprintLibrary,   LoadLater::Actor,
    LoadBefore::PointerToUberGraphFrame,
};

// The rows that the three HUD classes share, each under its own class: the engine event
// ReceiveBeginPlay, the scene root DefaultSceneRoot, and the menu class recorded as referenced.
template <typename T, typename TMenu>
struct MenuHUDRows : ConvertedClass::DefaultRows<T> {
  static constexpr ConvertedClass::ReflectedFunction<T> Functions[] = {ConvertedClass::Event<T>(
      "ReceiveBeginPlay", ConvertedClass::EFunctionKind::EngineEvent, &T::ReceiveBeginPlay)};
  static constexpr std::array Variables = {ConvertedClass::ObjectRecord(
      "DefaultSceneRoot", ConvertedClass::PropertyFlagSet::Component,
      STRUCT_OFFSET(T, DefaultSceneRoot), &USceneComponent::StaticClass)};
  static void InitializeClass(UDynamicClass* Class) {
    Class->ReferencedConvertedFields.push_back(TMenu::GetClassObject());
  }
};
