#pragma once
// The two in-game menus as the visitor meets them: the walkthrough's in "navigazione01" and the
// floor plan's in "planimetria". Each variant row names the level, the HUD and menu classes and
// the back button's label, so one set of tables drives both menus.

#include <ostream>
#include <string>

#include "WalkthroughFixture.h"
#include "asset_data/blueprint/navigazione/navigazione_hud.h"
#include "asset_data/blueprint/navigazione/navigazione_widget.h"
#include "asset_data/blueprint/planimetria/planimetria_hud.h"
#include "asset_data/blueprint/planimetria/planimetria_widget.h"

namespace WalkthroughTest {

struct FInGameMenuVariant {
  const char* Name;
  const char* Map;
  UClass* (*HudClass)();
  UClass* (*MenuClass)();
  const char* BackLabel;
};
inline void PrintTo(const FInGameMenuVariant& Variant, std::ostream* Out) {
  *Out << Variant.Name;
}

inline const FInGameMenuVariant InGameMenuVariants[] = {
    {"Walkthrough", "navigazione01", &navigazione_hud_C::GetClassObject,
     &navigazione_widget_C::GetClassObject, "testo_tornaalmenuprincipale"},
    {"FloorPlan", "planimetria", &planimetria_hud_C::GetClassObject,
     &planimetria_widget_C::GetClassObject, "testo_tornalmenuprincipale"},
};

// The level of a variant with its menu on the screen. Variant() is the row under test.
class FInGameMenuFixture : public FWalkthroughFixture {
 protected:
  virtual const FInGameMenuVariant& Variant() const = 0;
  std::string StartMap() const override { return Variant().Map; }

  // The variant's menu on the screen (the HUD's, or the one ShowVariantMenu put there).
  UInGameMenuWidget* VariantMenu() const {
    for (UUserWidget* Widget : FGameViewport::Get().GetWidgets()) {
      if (Widget->GetClass() == Variant().MenuClass())
        return static_cast<UInGameMenuWidget*>(Widget);
    }
    return nullptr;
  }

  // Takes every menu off the screen and shows a new menu of the variant for the player with the
  // given build flags, set before it is constructed. The pointer is left off the window.
  UInGameMenuWidget* ShowVariantMenu(bool bForPC, bool bForWeb) const {
    PointAway();
    for (UUserWidget* Widget : FGameViewport::Get().GetWidgets()) Widget->RemoveFromParent();
    UObject* Spawned = GameplayStatics::SpawnObject(Variant().MenuClass(), Player());
    if (!Spawned || Spawned->GetClass() != Variant().MenuClass()) return nullptr;
    auto* Own = static_cast<UInGameMenuWidget*>(Spawned);
    Own->compila_per_pc = bForPC;
    Own->compila_per_web = bForWeb;
    Own->AddToViewport(0);
    return Own;
  }
};

}  // namespace WalkthroughTest
