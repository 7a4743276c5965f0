#pragma once
// The HUD design that the launch, walkthrough and floor-plan HUDs share: a scene root, no drawing,
// and a menu created for the owning player when play begins.

#include "Engine/HUD.h"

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

// The dynamic-class initializer of the three HUDs: records the menu class it creates.
void InitializeMenuHUDClass(UDynamicClass* Class, UClass* MenuClass);
