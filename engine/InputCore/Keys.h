#pragma once
// Keys of the keyboard and mouse, by name.

#include <optional>
#include <vector>

#include "CoreUObject/Name.h"

class UScriptStruct;

struct FKey {
  FKey() = default;
  explicit FKey(FName InName) : KeyName(InName) {}
  explicit FKey(const char* InName) : KeyName(InName) {}
  bool IsValid() const { return !KeyName.IsNone(); }
  bool operator==(const FKey& Other) const { return KeyName == Other.KeyName; }
  FName GetFName() const { return KeyName; }
  // The reflected struct "/Script/InputCore.Key", for event parameters and graph members.
  static UScriptStruct* StaticStruct();
  // Mouse movement and the wheel are axes: their value is the movement of the frame.
  bool IsAxis() const;
  FName KeyName;
};

template <>
struct std::hash<FKey> {
  size_t operator()(const FKey& Key) const noexcept { return std::hash<FName>()(Key.KeyName); }
};

namespace EKeys {
inline const FKey W{"W"}, A{"A"}, S{"S"}, D{"D"};
inline const FKey MouseX{"MouseX"}, MouseY{"MouseY"}, MouseWheelAxis{"MouseWheelAxis"};
inline const FKey LeftMouseButton{"LeftMouseButton"}, RightMouseButton{"RightMouseButton"};
inline const FKey Escape{"Escape"};

// The keyboard keys and mouse buttons that the engine knows (what a visitor can hold), in a
// fixed order: letters, digits, arrows, editing and modifier keys, mouse buttons.
const std::vector<FKey>& GetButtonKeys();
// The button key of that name, without regard to letter case; looked up without adding a name.
std::optional<FKey> FindButtonKey(std::string_view Name);
}  // namespace EKeys
