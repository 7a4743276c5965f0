#pragma once
// The floor plan's in-game menu: the walkthrough's menu with the floor plan's instructions,
// pictures and back label.

#include "Shared/Menus/InGameMenuWidget.h"
#include "Shared/Runtime/ConvertedClass.h"

// The menu's used assets, which its HUD lists again.
inline constexpr CompactDependencyRow PlanimetriaWidgetUsedAssets[] = {
    LoadLater::AvenirNextLTPro, LoadLater::data_immagine03, LoadLater::data_immagine04,
    LoadLater::MouseClick_Cue,  LoadLater::data_immagine06, LoadLater::data_immagine07,
    LoadLater::immagine03,      LoadLater::data_immagine05,
};

class planimetria_widget_C : public UInGameMenuWidget {
  CONVERTED_CLASS_BODY(planimetria_widget_C, UInGameMenuWidget)
};
