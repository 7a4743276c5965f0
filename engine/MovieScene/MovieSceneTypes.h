#pragma once
// Value types of the sequencer data: Guids, frame numbers, frame rates and ranges of frames.

#include <functional>
#include <string>

#include "CoreUObject/Class.h"

// A 128-bit identifier of four 32-bit parts; all zero is the invalid Guid.
struct FGuid {
  uint32 A = 0, B = 0, C = 0, D = 0;

  constexpr FGuid() = default;
  constexpr FGuid(uint32 InA, uint32 InB, uint32 InC, uint32 InD)
      : A(InA), B(InB), C(InC), D(InD) {}
  constexpr bool IsValid() const { return (A | B | C | D) != 0; }
  constexpr bool operator==(const FGuid& O) const {
    return A == O.A && B == O.B && C == O.C && D == O.D;
  }
  constexpr bool operator!=(const FGuid& O) const { return !(*this == O); }
  // 32 upper-case hexadecimal digits, A first.
  std::string ToString() const;
};

template <>
struct std::hash<FGuid> {
  size_t operator()(const FGuid& Guid) const noexcept {
    return size_t(Guid.A) ^ (size_t(Guid.B) << 7) ^ (size_t(Guid.C) << 13) ^ (size_t(Guid.D) << 19);
  }
};

// A whole frame at some frame rate; in the sequencer data, a tick at the tick resolution.
struct FFrameNumber {
  int32 Value = 0;

  constexpr FFrameNumber() = default;
  constexpr FFrameNumber(int32 InValue) : Value(InValue) {}
  constexpr auto operator<=>(const FFrameNumber&) const = default;

  // The reflected struct "FrameNumber" in /Script/CoreUObject, with its field "Value".
  static UScriptStruct* StaticStruct();
};

// Frames per second as a fraction.
struct FFrameRate {
  int32 Numerator = 60000;
  int32 Denominator = 1;

  constexpr FFrameRate() = default;
  constexpr FFrameRate(int32 InNumerator, int32 InDenominator)
      : Numerator(InNumerator), Denominator(InDenominator) {}
  constexpr bool operator==(const FFrameRate&) const = default;
  // Frames per second; 0 for a rate with a zero or negative part.
  double AsDecimal() const {
    return Numerator > 0 && Denominator > 0 ? double(Numerator) / double(Denominator) : 0.0;
  }
  double AsSeconds(double Frames) const {
    const double Rate = AsDecimal();
    return Rate > 0 ? Frames / Rate : 0.0;
  }
  double AsFrames(double Seconds) const { return Seconds * AsDecimal(); }

  // The reflected struct "FrameRate" in /Script/CoreUObject, with "Numerator" and "Denominator".
  static UScriptStruct* StaticStruct();
};

enum class ERangeBoundTypes : uint8 { Exclusive = 0, Inclusive = 1, Open = 2 };

template <typename T>
struct TRangeBound {
  ERangeBoundTypes Type = ERangeBoundTypes::Open;
  T Value{};

  static TRangeBound Inclusive(T InValue) { return {ERangeBoundTypes::Inclusive, InValue}; }
  static TRangeBound Exclusive(T InValue) { return {ERangeBoundTypes::Exclusive, InValue}; }
  static TRangeBound Open() { return {}; }
  bool IsOpen() const { return Type == ERangeBoundTypes::Open; }
  bool IsInclusive() const { return Type == ERangeBoundTypes::Inclusive; }
  bool IsExclusive() const { return Type == ERangeBoundTypes::Exclusive; }
  bool operator==(const TRangeBound&) const = default;
};

// A range of values; each end is inclusive, exclusive or open.
template <typename T>
struct TRange {
  TRangeBound<T> LowerBound;
  TRangeBound<T> UpperBound;

  // Open at both ends.
  TRange() = default;
  // From Lower inclusive to Upper exclusive.
  TRange(T Lower, T Upper)
      : LowerBound(TRangeBound<T>::Inclusive(Lower)),
        UpperBound(TRangeBound<T>::Exclusive(Upper)) {}
  TRange(TRangeBound<T> Lower, TRangeBound<T> Upper) : LowerBound(Lower), UpperBound(Upper) {}
  static TRange Inclusive(T Lower, T Upper) {
    return {TRangeBound<T>::Inclusive(Lower), TRangeBound<T>::Inclusive(Upper)};
  }
  bool operator==(const TRange&) const = default;

  bool HasLowerBound() const { return !LowerBound.IsOpen(); }
  bool HasUpperBound() const { return !UpperBound.IsOpen(); }
  T GetLowerBoundValue() const { return LowerBound.Value; }
  T GetUpperBoundValue() const { return UpperBound.Value; }
};

using FFrameNumberRange = TRange<FFrameNumber>;

// Whether a time in ticks (possibly between whole ticks) lies in a range of frame numbers.
bool RangeContainsTime(const FFrameNumberRange& Range, double TimeInTicks);
// The first and last whole tick of a bounded range; false when an end is open or it is empty.
bool GetDiscreteRangeEnds(const FFrameNumberRange& Range, int32& OutFirst, int32& OutLast);
