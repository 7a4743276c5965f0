/*
 * Builds the reflected structs for frame numbers and frame rates, prints Guids and answers two
 * questions about frame ranges. Each StaticStruct does its setup inside a function-local static,
 * so the lookup and the property registration run once and later calls return the same pointer.
 * The range functions differ in what they treat as a time: one accepts fractions of a tick, the
 * other reduces the range to whole ticks.
 */
#include "MovieScene/MovieSceneTypes.h"

#include <fmt/format.h>

#include "CoreUObject/Property.h"

std::string FGuid::ToString() const {
  return fmt::format("{:08X}{:08X}{:08X}{:08X}", A, B, C, D);
}

UScriptStruct* FFrameNumber::StaticStruct() {
  static UScriptStruct* const Struct = [] {
    UScriptStruct* Made =
        FindOrCreateScriptStruct("/Script/CoreUObject", "FrameNumber", sizeof(FFrameNumber),
                                 alignof(FFrameNumber), MakeStructOps<FFrameNumber>());
    // The lookup may return a struct that already exists, so Value is added only when there are no
    // properties yet; otherwise it could be registered twice.
    if (Made->GetOwnProperties().empty()) {
      Made->AddProperty(new FIntProperty("Value", CPF_Edit | CPF_BlueprintVisible,
                                         STRUCT_OFFSET(FFrameNumber, Value)));
    }
    return Made;
  }();
  return Struct;
}

UScriptStruct* FFrameRate::StaticStruct() {
  static UScriptStruct* const Struct = [] {
    UScriptStruct* Made =
        FindOrCreateScriptStruct("/Script/CoreUObject", "FrameRate", sizeof(FFrameRate),
                                 alignof(FFrameRate), MakeStructOps<FFrameRate>());
    if (Made->GetOwnProperties().empty()) {
      Made->AddProperty(new FIntProperty("Numerator", CPF_Edit | CPF_BlueprintVisible,
                                         STRUCT_OFFSET(FFrameRate, Numerator)));
      Made->AddProperty(new FIntProperty("Denominator", CPF_Edit | CPF_BlueprintVisible,
                                         STRUCT_OFFSET(FFrameRate, Denominator)));
    }
    return Made;
  }();
  return Struct;
}

bool RangeContainsTime(const FFrameNumberRange& Range, double TimeInTicks) {
  const auto Below = [&](const TRangeBound<FFrameNumber>& Bound) {
    const double Value = Bound.Value.Value;
    // With a bound at 10, time 10.0 is outside when the bound is exclusive and inside when it is
    // inclusive; 9.5 is below it either way.
    return Bound.IsInclusive() ? TimeInTicks < Value : TimeInTicks <= Value;
  };
  const auto Above = [&](const TRangeBound<FFrameNumber>& Bound) {
    const double Value = Bound.Value.Value;
    return Bound.IsInclusive() ? TimeInTicks > Value : TimeInTicks >= Value;
  };
  if (Range.HasLowerBound() && Below(Range.LowerBound)) return false;
  if (Range.HasUpperBound() && Above(Range.UpperBound)) return false;
  return true;
}

bool GetDiscreteRangeEnds(const FFrameNumberRange& Range, int32& OutFirst, int32& OutLast) {
  if (!Range.HasLowerBound() || !Range.HasUpperBound()) return false;
  // Works in 64 bits because stepping past an exclusive end at the int32 limit would overflow. The
  // range from 0 inclusive to 10 exclusive gives 0 and 9; from 5 inclusive to 5 exclusive gives 5
  // and 4, which counts as empty.
  const int64 First =
      int64(Range.GetLowerBoundValue().Value) + (Range.LowerBound.IsExclusive() ? 1 : 0);
  const int64 Last =
      int64(Range.GetUpperBoundValue().Value) - (Range.UpperBound.IsExclusive() ? 1 : 0);
  if (Last < First) return false;
  // The casts lose nothing: First is at least the int32 minimum, Last at most the maximum, and
  // First does not exceed Last. The outputs are written only on success.
  OutFirst = int32(First);
  OutLast = int32(Last);
  return true;
}
