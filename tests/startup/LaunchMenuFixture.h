#pragma once
// The launch menu as the visitor meets it at start-up, and menus of a chosen layout put on the
// screen in its place.

#include <functional>

#include "Engine/GameplayStatics.h"
#include "asset_data/blueprint/avvio/avvio_widget.h"
#include "support/EngineFixture.h"

namespace StartupTest {

inline constexpr FLinearColor HoverRed{1, 0, 0, 1};
inline constexpr FLinearColor LabelWhite{1, 1, 1, 1};
inline constexpr const char* ClickSoundPath =
    "/Game/asset_data/Arts/Sounds/MouseClick_Cue.MouseClick_Cue";

// The eleven buttons whose label turns red under the pointer: the main column, then the options.
struct FLabelledButton {
  const char* Button;
  const char* Label;
};
inline constexpr FLabelledButton HoverButtons[] = {
    {"pulsante_avviaesperienza01", "testo_avviaesperienza01"},
    {"pulsante_avviaesperienza02", "testo_avviaesperienza02"},
    {"pulsante_qualitagrafica", "testo_qualitàgrafica"},
    {"pulsante_chiudiprogramma_desktop", "testo_chiudiprogramma_desktop"},
    {"pulsante_qualitagrafica_fullhd", "testo_qualitagrafica_fullhd"},
    {"pulsante_qualitagrafica_halfhd", "testo_qualitagrafica_halfhd"},
    {"pulsante_qualitagrafica_hd", "testo_qualitagrafica_hd"},
    {"pulsante_qualitagrafica_fotorealistica", "testo_qualitagrafica_fotorealistica"},
    {"pulsante_qualitagrafica_moltoalta", "testo_qualitagrafica_moltoalta"},
    {"pulsante_qualitagrafica_alta", "testo_qualitagrafica_alta"},
    {"pulsante_qualitagrafica_media", "testo_qualitagrafica_media"},
};

class FLaunchMenuFixture : public EngineTest::FEngineFixture {
 protected:
  static constexpr float IntroSeconds = 3.0f;

  // The menu that the start-up HUD put on the screen.
  static avvio_widget_C* StartupMenu() { return ViewportWidget<avvio_widget_C>(); }

  // Lets the intro run to its end; true when the main menu is then on the screen.
  static bool WaitForMenu() {
    AdvanceSeconds(IntroSeconds);
    return IsShown("pannello_menu00") && IsShown("pannello_menu01");
  }
  // Waits for the menu and opens the options column; the pointer is left off the window.
  static bool OpenOptions() {
    const bool bOpened =
        WaitForMenu() && Click("pulsante_qualitagrafica") && IsShown("pannello_menu02");
    PointAway();
    return bOpened;
  }

  // Takes every menu off the screen and shows a new launch menu for the player with the given
  // build flags; Prepare sees the initialised menu before it is constructed.
  static avvio_widget_C* ShowOwnMenu(bool bForPC, bool bForWeb,
                                     const std::function<void(avvio_widget_C&)>& Prepare = {}) {
    for (UUserWidget* Widget : FGameViewport::Get().GetWidgets()) Widget->RemoveFromParent();
    auto* Menu = Cast<avvio_widget_C>(
        GameplayStatics::SpawnObject(avvio_widget_C::GetClassObject(), Player()));
    if (!Menu) return nullptr;
    Menu->compila_per_pc = bForPC;
    Menu->compila_per_web = bForWeb;
    Menu->Initialize();
    if (Prepare) Prepare(*Menu);
    Menu->AddToViewport(0);
    return Menu;
  }

  // The colour the screen shows for a drawn label; black when it is not drawn.
  static FLinearColor LabelColour(const char* Label) {
    const std::optional<FWidgetLine> Line = ScreenLine(Label);
    return Line ? Line->Color : FLinearColor::Black();
  }
};

}  // namespace StartupTest
