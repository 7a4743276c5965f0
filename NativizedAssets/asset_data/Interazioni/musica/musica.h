#pragma once
// Scene interaction: music that the visitor starts and stops.

#include "Engine/Actor.h"
#include "Shared/Runtime/ConvertedClass.h"

class musica_C : public AActor {
  CONVERTED_CLASS_BODY(musica_C, AActor)
};
