#pragma once
// A player's input: the axis mappings of DefaultInput.ini, the keys held and the mouse movement
// of the current frame.

#include <string>
#include <unordered_set>

#include "CoreUObject/Object.h"
#include "InputCore/Keys.h"

struct FInputAxisKeyMapping {
  FName AxisName;
  float Scale = 1.0f;
  FKey Key;
};

class FPlayerInput {
 public:
  // Replaces the mappings with those of an input ini file (see InputSettings.h); false when the
  // file cannot be read, which keeps the mappings as they were.
  bool LoadAxisMappings(const std::string& IniPath);

  void SetKeyDown(const FKey& Key, bool bDown);
  bool IsPressed(const FKey& Key) const { return KeysDown.count(Key) != 0; }
  void ReleaseAllKeys() { KeysDown.clear(); }
  // Movement of an axis key (mouse X/Y, wheel) during the current frame.
  void AddAxisDelta(const FKey& Key, float Delta);
  // The axis value of the frame: the scaled sum over its mappings of the keys held (1 each)
  // and the axis keys' movement.
  float GetAxisValue(FName AxisName) const;
  // Forgets the movement of the frame.
  void EndFrame() { AxisDeltas.clear(); }
  // Drops the mouse movement of this frame (the mouse is not captured).
  void DiscardMouseMovement();

  TArray<FInputAxisKeyMapping> AxisMappings;

 private:
  std::unordered_set<FKey> KeysDown;
  std::unordered_map<FKey, float> AxisDeltas;
};
