#pragma once
// Content files in JSON: read whole from a regular file, parsed with a bound on nesting (so no
// file can exhaust the stack, in the parser or in the copies and walks that follow) and every
// failure, numbers out of range included, described with its line and column. Numbers are
// taken out only through checked conversions.

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// Deeper than any content file needs, far below what the stack takes.
inline constexpr int MaxJsonDepth = 64;

// Parses the text; false with the place ("line L, column C") and the fault in OutError. The
// ordered form keeps an object's keys in file order, for formats where that order matters.
bool ParseJsonText(std::string_view Text, nlohmann::json& OutValue, std::string& OutError);
bool ParseJsonText(std::string_view Text, nlohmann::ordered_json& OutValue, std::string& OutError);

// Reads and parses a regular file; false with the reason (no file, not a regular file, the place
// of a syntax error) in OutError.
bool ReadJsonFile(const std::string& Path, nlohmann::json& OutValue, std::string& OutError);
bool ReadJsonFile(const std::string& Path, nlohmann::ordered_json& OutValue, std::string& OutError);

// A number that a float holds (finite, in range), or nothing.
template <typename TJson>
std::optional<float> JsonFloat(const TJson& Value) {
  if (!Value.is_number()) return std::nullopt;
  const double Number = Value.template get<double>();
  if (!std::isfinite(Number) || std::fabs(Number) > double(std::numeric_limits<float>::max())) {
    return std::nullopt;
  }
  return float(Number);
}

// A whole number that TInt holds, or nothing.
template <typename TInt, typename TJson>
std::optional<TInt> JsonInteger(const TJson& Value) {
  if (Value.is_number_unsigned()) {
    const uint64_t Number = Value.template get<uint64_t>();
    if (Number > uint64_t(std::numeric_limits<TInt>::max())) return std::nullopt;
    return TInt(Number);
  }
  if (!Value.is_number_integer()) return std::nullopt;
  const int64_t Number = Value.template get<int64_t>();
  if (Number < int64_t(std::numeric_limits<TInt>::min()) ||
      Number > int64_t(std::numeric_limits<TInt>::max())) {
    return std::nullopt;
  }
  return TInt(Number);
}
