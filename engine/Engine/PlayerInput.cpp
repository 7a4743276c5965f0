/*
 * Keeps the held keys and the frame's axis movement, and turns them into named axis values through
 * the mappings.
 */
#include "Engine/PlayerInput.h"

#include "Engine/InputSettings.h"

bool FPlayerInput::LoadAxisMappings(const std::string& IniPath) {
  // The leading :: reaches the free function, which this method's own name would hide.
  return ::LoadAxisMappings(IniPath, AxisMappings);
}

void FPlayerInput::SetKeyDown(const FKey& Key, bool bDown) {
  if (bDown) {
    KeysDown.insert(Key);
  } else {
    KeysDown.erase(Key);
  }
}

void FPlayerInput::AddAxisDelta(const FKey& Key, float Delta) {
  AxisDeltas[Key] += Delta;
}

void FPlayerInput::DiscardMouseMovement() {
  AxisDeltas.erase(EKeys::MouseX);
  AxisDeltas.erase(EKeys::MouseY);
}

float FPlayerInput::GetAxisValue(FName AxisName) const {
  float Value = 0;
  // Every mapping of the name contributes: two held keys scaled 1 and -1 cancel to 0.
  for (const FInputAxisKeyMapping& Mapping : AxisMappings) {
    if (Mapping.AxisName != AxisName) continue;
    if (Mapping.Key.IsAxis()) {
      if (auto It = AxisDeltas.find(Mapping.Key); It != AxisDeltas.end()) {
        Value += It->second * Mapping.Scale;
      }
    } else if (IsPressed(Mapping.Key)) {
      Value += Mapping.Scale;
    }
  }
  return Value;
}
