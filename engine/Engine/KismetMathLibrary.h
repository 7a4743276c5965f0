#pragma once
// Maths helpers that the system's event graphs call.

namespace KismetMathLibrary {
// Eases Current towards Target: the target itself when InterpSpeed is not positive or the squared
// distance is below 1e-8, else Current + (Target - Current) * clamp(DeltaTime * InterpSpeed, 0, 1).
// Single precision throughout, as the graphs compute it.
float FInterpTo(float Current, float Target, float DeltaTime, float InterpSpeed);
}  // namespace KismetMathLibrary
