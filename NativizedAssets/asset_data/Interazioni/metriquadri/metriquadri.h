#pragma once
// Scene interaction: the floor-area display.

#include "Engine/Actor.h"
#include "Shared/Runtime/ConvertedClass.h"

class metriquadri_C : public AActor {
  CONVERTED_CLASS_BODY(metriquadri_C, AActor)
};
