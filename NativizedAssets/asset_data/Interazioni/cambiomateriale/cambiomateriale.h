#pragma once
// Scene interaction: the marker that opens a finish panel.

#include "Engine/Actor.h"
#include "Shared/Runtime/ConvertedClass.h"

class cambiomateriale_C : public AActor {
  CONVERTED_CLASS_BODY(cambiomateriale_C, AActor)
};
