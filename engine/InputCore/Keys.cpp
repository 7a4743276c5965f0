/*
 * Provides the fixed list of button keys, a lookup in it by text, and the test for axis keys. The
 * list is built once on first use and handed out by reference, so callers share one copy. Mouse
 * axes are not in it, so the lookup never returns one.
 */
#include "InputCore/Keys.h"

#include <string>

#include "CoreUObject/Class.h"

UScriptStruct* FKey::StaticStruct() {
  // A function-local static: the struct is looked up or created on the first call and later calls
  // return the same pointer.
  static UScriptStruct* const Struct = FindOrCreateScriptStruct(
      "/Script/InputCore", "Key", sizeof(FKey), alignof(FKey), MakeStructOps<FKey>());
  return Struct;
}

bool FKey::IsAxis() const {
  return *this == EKeys::MouseX || *this == EKeys::MouseY || *this == EKeys::MouseWheelAxis;
}

const std::vector<FKey>& EKeys::GetButtonKeys() {
  static const std::vector<FKey> Keys = [] {
    std::vector<FKey> All;
    // Gives the 26 names "A" to "Z"; the list below adds 28 more, 54 keys in all.
    for (char Letter = 'A'; Letter <= 'Z'; ++Letter)
      All.emplace_back(FName(std::string(1, Letter)));
    for (const char* Name : {"Zero",
                             "One",
                             "Two",
                             "Three",
                             "Four",
                             "Five",
                             "Six",
                             "Seven",
                             "Eight",
                             "Nine",
                             "Up",
                             "Down",
                             "Left",
                             "Right",
                             "SpaceBar",
                             "Enter",
                             "Escape",
                             "Tab",
                             "BackSpace",
                             "LeftShift",
                             "RightShift",
                             "LeftControl",
                             "RightControl",
                             "LeftAlt",
                             "RightAlt",
                             "LeftMouseButton",
                             "RightMouseButton",
                             "MiddleMouseButton"}) {
      All.emplace_back(Name);
    }
    return All;
  }();
  return Keys;
}

std::optional<FKey> EKeys::FindButtonKey(std::string_view Name) {
  for (const FKey& Key : GetButtonKeys()) {
    // Returns the key in the list's own spelling: "spacebar" gives SpaceBar, while "MouseX" gives
    // nullopt.
    if (CompareTextIgnoreCase(Key.GetFName().ToString(), Name) == 0) return Key;
  }
  return std::nullopt;
}
