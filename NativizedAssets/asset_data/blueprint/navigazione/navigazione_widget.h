#pragma once
// The walkthrough's in-game menu.

#include "Shared/Menus/InGameMenuWidget.h"
#include "Shared/Runtime/ConvertedClass.h"

// The menu's used assets, which its HUD lists again.
inline constexpr CompactDependencyRow NavigazioneWidgetUsedAssets[] = {
    LoadLater::AvenirNextLTPro, LoadLater::data_immagine01, LoadLater::data_immagine02,
    LoadLater::MouseClick_Cue,  LoadLater::data_immagine06, LoadLater::data_immagine07,
    LoadLater::immagine03,      LoadLater::data_immagine05,
};

class navigazione_widget_C : public UInGameMenuWidget {
  CONVERTED_CLASS_BODY(navigazione_widget_C, UInGameMenuWidget)
};
