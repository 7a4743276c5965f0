#pragma once
// The floor plan as the visitor enters it with `open planimetria`: the engine started at
// "planimetria" with the camera pawn possessed and the floor-plan menu on the screen; the wheel
// turned and the keys held through the engine's input routing.

#include <cmath>
#include <string>

#include "Engine/PlayerInput.h"
#include "Engine/SpringArmComponent.h"
#include "asset_data/blueprint/planimetria/planimetria_player.h"
#include "support/EngineFixture.h"

namespace FloorPlanTest {

// Table rows appear by name in failure messages.
template <typename TCase>
requires requires(const TCase& Case) {
  Case.Name;
}
void PrintTo(const TCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

class FFloorPlanFixture : public EngineTest::FEngineFixture {
 protected:
  std::string StartMap() const override { return "planimetria"; }

  // The camera pawn the visitor moves.
  static planimetria_player_C* Visitor() {
    return Player() ? Cast<planimetria_player_C>(Player()->GetPawn()) : nullptr;
  }

  // The wheel movement that gives the zoom axis this value, whatever the mapping's scale.
  static float WheelDeltaFor(float AxisValue) {
    for (const FInputAxisKeyMapping& Mapping : Player()->GetPlayerInput()->AxisMappings) {
      if (Mapping.AxisName == FName("Zoom") && Mapping.Key == EKeys::MouseWheelAxis) {
        return AxisValue / Mapping.Scale;
      }
    }
    ADD_FAILURE() << "no wheel mapping for the axis Zoom";
    return 0;
  }
  // Turns the wheel so that the next frame delivers this zoom value, and runs that frame.
  static void ZoomFrame(float AxisValue) {
    FViewportInput::Get().TurnWheel(WheelDeltaFor(AxisValue));
    TickFrames(1);
  }
  // Holds the key for the frames, then lets it go.
  static void HoldKey(const char* Key, int Frames) {
    FViewportInput::Get().PressKey(FKey(FName(Key)));
    TickFrames(Frames);
    FViewportInput::Get().ReleaseKey(FKey(FName(Key)));
  }

  // Calls a reflected function of the object that takes one float, as the engine calls events.
  static bool CallWithFloat(UObject* Object, const char* Function, float Value) {
    float Parms = Value;
    return Object->CallFunctionByName(FName(Function), &Parms);
  }
};

}  // namespace FloorPlanTest
