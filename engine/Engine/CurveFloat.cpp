/*
 * Converts between seconds and the channel's ticks, so that the sequencer's channel can store and
 * evaluate the curve.
 */
#include "Engine/CurveFloat.h"

#include <cmath>

IMPLEMENT_ENGINE_CLASS(UCurveFloat, "/Script/Engine", "CurveFloat", CLASS_None, "Engine")

void FRichCurve::AddKey(const FRichCurveKey& Key) {
  FMovieSceneFloatValue Value(Key.Value);
  Value.InterpMode = Key.InterpMode;
  Value.TangentMode = Key.TangentMode;
  // Slopes per second become slopes per tick: 24000 turns into 1.
  Value.Tangent.ArriveTangent = float(Key.ArriveTangent / TicksPerSecond);
  Value.Tangent.LeaveTangent = float(Key.LeaveTangent / TicksPerSecond);
  Channel.AddKey(FFrameNumber(int32(std::lround(double(Key.Time) * TicksPerSecond))), Value);
}

// Half a second is looked up at tick 12000.
float FRichCurve::Eval(float Time) const {
  return Channel.Evaluate(double(Time) * TicksPerSecond).value_or(DefaultValue);
}
