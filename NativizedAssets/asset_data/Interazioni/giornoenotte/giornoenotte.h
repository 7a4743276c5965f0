#pragma once
// Scene interaction: the switch between day and night.

#include "Engine/Actor.h"
#include "Shared/Runtime/ConvertedClass.h"

class giornoenotte_C : public AActor {
  CONVERTED_CLASS_BODY(giornoenotte_C, AActor)
};
