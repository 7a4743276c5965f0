#pragma once
// Float curves over time in seconds: keys with their interpolation and tangents, evaluated with
// the keyed channel of the sequencer (the same cubic and automatic tangents).

#include "CoreUObject/Class.h"
#include "MovieScene/MovieSceneChannels.h"

struct FRichCurveKey {
  float Time = 0;
  float Value = 0;
  ERichCurveInterpMode InterpMode = RCIM_Linear;
  ERichCurveTangentMode TangentMode = RCTM_Auto;
  // Slopes in value per second.
  float ArriveTangent = 0;
  float LeaveTangent = 0;
};

struct FRichCurve {
  // Inserts the key in time order, replacing one at the same time.
  void AddKey(const FRichCurveKey& Key);
  // Before the first key and after the last the value stays at that key's; no keys give
  // DefaultValue.
  float Eval(float Time) const;
  int32 GetNumKeys() const { return Channel.GetNumKeys(); }

  float DefaultValue = 0;

 private:
  // Seconds are kept as ticks of this resolution.
  static constexpr double TicksPerSecond = 24000.0;
  FMovieSceneFloatChannel Channel;
};

class UCurveFloat : public UObject {
  DECLARE_ENGINE_CLASS(UCurveFloat, UObject)
 public:
  float GetFloatValue(float Time) const { return FloatCurve.Eval(Time); }
  FRichCurve FloatCurve;
};
