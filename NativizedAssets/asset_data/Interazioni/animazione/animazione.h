#pragma once
// Scene interaction: an animated object that the visitor sets moving.

#include "Engine/Actor.h"
#include "Shared/Runtime/ConvertedClass.h"

class animazione_C : public AActor {
  CONVERTED_CLASS_BODY(animazione_C, AActor)
};
