#include "InputCore/Keys.h"

#include "CoreUObject/Class.h"

UScriptStruct* FKey::StaticStruct() {
  static UScriptStruct* const Struct = FindOrCreateScriptStruct(
      "/Script/InputCore", "Key", sizeof(FKey), alignof(FKey), MakeStructOps<FKey>());
  return Struct;
}

bool FKey::IsAxis() const {
  return *this == EKeys::MouseX || *this == EKeys::MouseY || *this == EKeys::MouseWheelAxis;
}
