#pragma once
// The floor plan's pawn.

#include "Engine/Pawn.h"
#include "Shared/Runtime/ConvertedClass.h"

class planimetria_player_C : public APawn {
  CONVERTED_CLASS_BODY(planimetria_player_C, APawn)
};
