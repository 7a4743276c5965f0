/*
 * Moves a value part of the way to its target: from 0 to 10 with DeltaTime 0.1 and InterpSpeed 5
 * gives 5.
 */
#include "Engine/KismetMathLibrary.h"

#include <algorithm>

float KismetMathLibrary::FInterpTo(float Current, float Target, float DeltaTime,
                                   float InterpSpeed) {
  if (InterpSpeed <= 0.0f) return Target;
  const float Distance = Target - Current;
  if (Distance * Distance < 1e-8f) return Target;
  const float Alpha = std::clamp(DeltaTime * InterpSpeed, 0.0f, 1.0f);
  return Current + Distance * Alpha;
}
