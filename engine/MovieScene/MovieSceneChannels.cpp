/*
 * Stores keys in time order and evaluates them at a time in ticks. AddKey keeps the paired arrays
 * sorted, and evaluation relies on that order to find the current key by binary search. Float
 * channels then interpolate towards the next key, taking slopes from stored or automatic tangents,
 * while integer channels hold the key's value.
 */
#include "MovieScene/MovieSceneChannels.h"

#include <algorithm>

namespace {
// Only complete pairs count: three times with two values make two keys, so no index runs past the
// shorter array.
template <typename TValue>
int32 CommonKeyCount(const TArray<FFrameNumber>& Times, const TArray<TValue>& Values) {
  return int32(std::min(Times.size(), Values.size()));
}

// Index of the last key at or before the time among the first Count keys; -1 before the first.
int32 KeyAtOrBefore(const TArray<FFrameNumber>& Times, int32 Count, double TimeInTicks) {
  // With keys at 0, 10 and 20, time 10 gives index 1, time 25 gives 2 and time -5 gives -1. The
  // times must be sorted.
  const auto End = Times.begin() + Count;
  const auto After =
      std::upper_bound(Times.begin(), End, TimeInTicks,
                       [](double Time, FFrameNumber Key) { return Time < Key.Value; });
  return int32(After - Times.begin()) - 1;
}

template <typename TValue>
void InsertKey(TArray<FFrameNumber>& Times, TArray<TValue>& Values, FFrameNumber Time,
               const TValue& Value) {
  // Unpaired leftovers are cut first; otherwise the insert below would match times with the wrong
  // values.
  const size_t Count = std::min(Times.size(), Values.size());
  Times.resize(Count);
  Values.resize(Count);
  const auto At = std::lower_bound(Times.begin(), Times.end(), Time);
  const size_t Index = size_t(At - Times.begin());
  if (At != Times.end() && *At == Time) {
    Values[Index] = Value;
    return;
  }
  // Index was taken beforehand because this insert invalidates At.
  Times.insert(At, Time);
  Values.insert(Values.begin() + std::ptrdiff_t(Index), Value);
}
}  // namespace

void FMovieSceneFloatChannel::AddKey(FFrameNumber Time, const FMovieSceneFloatValue& Key) {
  InsertKey(Times, Values, Time, Key);
}

int32 FMovieSceneFloatChannel::GetNumKeys() const {
  return CommonKeyCount(Times, Values);
}

float FMovieSceneFloatChannel::AutoTangent(int32 Index) const {
  const int32 Count = GetNumKeys();
  // The first and last keys lack a neighbour on one side, so their automatic slope is flat.
  if (Index <= 0 || Index >= Count - 1) return 0;
  const float Previous = Values[Index - 1].Value;
  const float Current = Values[Index].Value;
  const float Next = Values[Index + 1].Value;
  // Flat at a peak, a trough or a plateau, so that the curve never overshoots its keys there.
  if ((Current >= Previous && Current >= Next) || (Current <= Previous && Current <= Next)) {
    return 0;
  }
  // The slope runs between the neighbours: values 0, 4, 10 at ticks 0, 10, 20 give the middle key
  // 10 / 20 = 0.5 per tick.
  const double Span = double(Times[Index + 1].Value) - double(Times[Index - 1].Value);
  return Span > 0 ? float((double(Next) - double(Previous)) / Span) : 0.0f;
}

float FMovieSceneFloatChannel::GetLeaveTangent(int32 Index) const {
  const FMovieSceneFloatValue& Key = Values[Index];
  return Key.TangentMode == RCTM_Auto ? AutoTangent(Index) : Key.Tangent.LeaveTangent;
}

float FMovieSceneFloatChannel::GetArriveTangent(int32 Index) const {
  const FMovieSceneFloatValue& Key = Values[Index];
  return Key.TangentMode == RCTM_Auto ? AutoTangent(Index) : Key.Tangent.ArriveTangent;
}

std::optional<float> FMovieSceneFloatChannel::Evaluate(double TimeInTicks) const {
  const int32 Count = GetNumKeys();
  if (Count == 0) return bHasDefaultValue ? std::optional<float>(DefaultValue) : std::nullopt;
  const int32 Index = KeyAtOrBefore(Times, Count, TimeInTicks);
  if (Index < 0) return Values[0].Value;
  // Also covers a single key, and ensures that Index + 1 exists below.
  if (Index >= Count - 1) return Values[Count - 1].Value;

  const FMovieSceneFloatValue& Start = Values[Index];
  const FMovieSceneFloatValue& End = Values[Index + 1];
  const double StartTime = Times[Index].Value;
  const double Span = double(Times[Index + 1].Value) - StartTime;
  if (Span <= 0) return Start.Value;  // keys out of order
  const double S = (TimeInTicks - StartTime) / Span;
  const double Rise = double(End.Value) - double(Start.Value);
  switch (Start.InterpMode) {
    case RCIM_Linear:
      return float(Start.Value + Rise * S);
    case RCIM_Cubic: {
      // Hermite form around the start value, so that equal keys with flat tangents stay exact.
      const double S2 = S * S, S3 = S2 * S;
      // Tangents are per tick but S runs from 0 to 1, so they are scaled by the segment's length.
      // With flat tangents, a rise from 0 to 10 at S = 0.25 gives 10 * 0.15625 = 1.5625.
      const double LeaveSlope = double(GetLeaveTangent(Index)) * Span;
      const double ArriveSlope = double(GetArriveTangent(Index + 1)) * Span;
      return float(Start.Value + Rise * (3 * S2 - 2 * S3) + LeaveSlope * (S3 - 2 * S2 + S) +
                   ArriveSlope * (S3 - S2));
    }
    case RCIM_Constant:
    case RCIM_None:
    default:
      return Start.Value;
  }
}

void FMovieSceneIntegerChannel::AddKey(FFrameNumber Time, int32 Value) {
  InsertKey(Times, Values, Time, Value);
}

int32 FMovieSceneIntegerChannel::GetNumKeys() const {
  return CommonKeyCount(Times, Values);
}

std::optional<int32> FMovieSceneIntegerChannel::Evaluate(double TimeInTicks) const {
  const int32 Count = GetNumKeys();
  if (Count == 0) return bHasDefaultValue ? std::optional<int32>(DefaultValue) : std::nullopt;
  // Before the first key the index is -1, which is raised to 0 so that the first value applies.
  return Values[std::max(0, KeyAtOrBefore(Times, Count, TimeInTicks))];
}
