#pragma once
// A room of the walkthrough as the visitor enters it: the engine started at "navigazione01" with
// the character possessed and the in-game menu on the screen; menus of a chosen layout put in
// its place; the view turned with the mouse held over the scene.

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "Engine/GameplayStatics.h"
#include "Engine/Pawn.h"
#include "asset_data/blueprint/navigazione/navigazione_player.h"
#include "asset_data/blueprint/navigazione/navigazione_widget.h"
#include "support/EngineFixture.h"

namespace WalkthroughTest {

// A point of the screen that no panel of the in-game menu covers: the scene.
inline constexpr FVector2D SceneSpot{1600, 400};

// Table rows appear by name in failure messages.
template <typename TCase>
requires requires(const TCase& Case) {
  Case.Name;
}
void PrintTo(const TCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

// Angle difference in (-180, 180].
inline float AngleDelta(float To, float From) {
  float Delta = std::fmod(To - From, 360.0f);
  if (Delta > 180.0f) Delta -= 360.0f;
  if (Delta <= -180.0f) Delta += 360.0f;
  return Delta;
}

class FWalkthroughFixture : public EngineTest::FEngineFixture {
 protected:
  std::string StartMap() const override { return "navigazione01"; }

  // The menu on the screen (the HUD's, or the one ShowOwnMenu put there).
  static navigazione_widget_C* Menu() { return ViewportWidget<navigazione_widget_C>(); }
  // The character the visitor walks with.
  static navigazione_player_C* Visitor() {
    return Player() ? Cast<navigazione_player_C>(Player()->GetPawn()) : nullptr;
  }

  // Takes every menu off the screen and shows a new in-game menu for the player with the given
  // build flags, set before it is constructed. The pointer is left off the window.
  static navigazione_widget_C* ShowOwnMenu(bool bForPC, bool bForWeb) {
    PointAway();
    for (UUserWidget* Widget : FGameViewport::Get().GetWidgets()) Widget->RemoveFromParent();
    auto* Own = Cast<navigazione_widget_C>(
        GameplayStatics::SpawnObject(navigazione_widget_C::GetClassObject(), Player()));
    if (!Own) return nullptr;
    Own->compila_per_pc = bForPC;
    Own->compila_per_web = bForWeb;
    Own->AddToViewport(0);
    return Own;
  }

  // Clicks each button by name and lets a frame pass, as the console does; false at the first
  // button that is not shown. The pointer is left off the window.
  static bool ClickInTurn(const std::vector<const char*>& Buttons) {
    for (const char* Button : Buttons) {
      if (!Click(Button)) return false;
      TickFrames(1);
    }
    PointAway();
    return true;
  }

  // The colour the screen shows for a drawn label; black when it is not drawn.
  static FLinearColor LabelColour(const char* Label) {
    const std::optional<FWidgetLine> Line = ScreenLine(Label);
    return Line ? Line->Color : FLinearColor::Black();
  }

  // Holds the left button over the scene, moves the mouse for one frame and lets go.
  static void DragView(float DeltaX, float DeltaY) {
    PointAt(SceneSpot);
    FViewportInput::Get().PressKey(EKeys::LeftMouseButton);
    FViewportInput::Get().MoveMouse(DeltaX, DeltaY);
    TickFrames(1);
    FViewportInput::Get().ReleaseKey(EKeys::LeftMouseButton);
    PointAway();
  }

  // Calls a reflected function of the object that takes one float.
  static bool CallWithFloat(UObject* Object, const char* Function, float Value) {
    float Parms = Value;
    return Object->CallFunctionByName(FName(Function), &Parms);
  }
};

}  // namespace WalkthroughTest
