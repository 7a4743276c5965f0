#pragma once
// Scene interaction: a light that the visitor switches on and off.

#include "Engine/Actor.h"
#include "Shared/Runtime/ConvertedClass.h"

class luceinterattiva_C : public AActor {
  CONVERTED_CLASS_BODY(luceinterattiva_C, AActor)
};
