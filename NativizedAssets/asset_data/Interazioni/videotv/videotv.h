#pragma once
// Scene interaction: a video played on the television.

#include "Engine/Actor.h"
#include "Shared/Runtime/ConvertedClass.h"

class videotv_C : public AActor {
  CONVERTED_CLASS_BODY(videotv_C, AActor)
};
