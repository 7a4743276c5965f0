#pragma once
// Scene interaction: a video shown in a pop-up.

#include "Engine/Actor.h"
#include "Shared/Runtime/ConvertedClass.h"

class videopopup_C : public AActor {
  CONVERTED_CLASS_BODY(videopopup_C, AActor)
};
