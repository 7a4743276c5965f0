#pragma once
// Keyed channels of sections: float keys with their interpolation and tangents, integer keys;
// each evaluates to a value at a time in ticks.

#include <optional>

#include "MovieScene/MovieSceneTypes.h"

enum ERichCurveInterpMode : uint8 {
  RCIM_Linear = 0,
  RCIM_Constant = 1,
  RCIM_Cubic = 2,
  RCIM_None = 3,
};

enum ERichCurveTangentMode : uint8 {
  RCTM_Auto = 0,
  RCTM_User = 1,
  RCTM_Break = 2,
  RCTM_None = 3,
};

enum ERichCurveTangentWeightMode : uint8 {
  RCTWM_WeightedNone = 0,
  RCTWM_WeightedArrive = 1,
  RCTWM_WeightedLeave = 2,
  RCTWM_WeightedBoth = 3,
};

// Tangents are slopes in value per tick. Weights are kept as data; evaluation uses none.
struct FMovieSceneTangentData {
  float ArriveTangent = 0;
  float LeaveTangent = 0;
  ERichCurveTangentWeightMode TangentWeightMode = RCTWM_WeightedNone;
  float ArriveTangentWeight = 0;
  float LeaveTangentWeight = 0;
};

// One key of a float channel; its interpolation applies to the segment that starts at it.
struct FMovieSceneFloatValue {
  float Value = 0;
  ERichCurveInterpMode InterpMode = RCIM_Cubic;
  ERichCurveTangentMode TangentMode = RCTM_Auto;
  FMovieSceneTangentData Tangent;

  FMovieSceneFloatValue() = default;
  explicit FMovieSceneFloatValue(float InValue) : Value(InValue) {}
};

// Keys of a float property at tick times, kept in time order (Times[i] goes with Values[i]).
// Before the first key and after the last the value stays at that key's value; a channel
// without keys gives its default value when it has one, and nothing otherwise.
struct FMovieSceneFloatChannel {
  TArray<FFrameNumber> Times;
  TArray<FMovieSceneFloatValue> Values;
  float DefaultValue = 0;
  bool bHasDefaultValue = false;

  // Inserts a key in time order, replacing one at the same time.
  void AddKey(FFrameNumber Time, const FMovieSceneFloatValue& Key);
  void SetDefault(float Value) {
    DefaultValue = Value;
    bHasDefaultValue = true;
  }
  int32 GetNumKeys() const;
  std::optional<float> Evaluate(double TimeInTicks) const;

  // The slopes that a cubic segment leaving key Index and one arriving at it use: the stored
  // tangents, or for Auto keys the automatic ones.
  float GetLeaveTangent(int32 Index) const;
  float GetArriveTangent(int32 Index) const;

 private:
  float AutoTangent(int32 Index) const;
};

// Keys of an integer property; the value holds from one key to the next.
struct FMovieSceneIntegerChannel {
  TArray<FFrameNumber> Times;
  TArray<int32> Values;
  int32 DefaultValue = 0;
  bool bHasDefaultValue = false;

  void AddKey(FFrameNumber Time, int32 Value);
  void SetDefault(int32 Value) {
    DefaultValue = Value;
    bHasDefaultValue = true;
  }
  int32 GetNumKeys() const;
  std::optional<int32> Evaluate(double TimeInTicks) const;
};
