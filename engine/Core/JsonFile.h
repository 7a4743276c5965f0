#pragma once
// Content files in JSON: read whole from a regular file, parsed with a bound on nesting (so no
// file can exhaust the stack, in the parser or in the copies and walks that follow) and every
// failure, numbers out of range included, described with its line and column. Numbers are
// taken out only through checked conversions.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// Deeper than any content file needs, far below what the stack takes.
inline constexpr int MaxJsonDepth = 64;

// Parses the text; false with the place ("line L, column C") and the fault in OutError.
bool ParseJsonText(std::string_view Text, nlohmann::json& OutValue, std::string& OutError);

// Reads and parses a regular file; false with the reason (no file, not a regular file, the place
// of a syntax error) in OutError.
bool ReadJsonFile(const std::string& Path, nlohmann::json& OutValue, std::string& OutError);

// A number that a float holds (finite, in range), or nothing.
std::optional<float> JsonFloat(const nlohmann::json& Value);

// A whole number that TInt holds, or nothing.
template <typename TInt>
std::optional<TInt> JsonInteger(const nlohmann::json& Value) {
  if (Value.is_number_unsigned()) {
    const uint64_t Number = Value.get<uint64_t>();
    if (Number > uint64_t(std::numeric_limits<TInt>::max())) return std::nullopt;
    return TInt(Number);
  }
  if (!Value.is_number_integer()) return std::nullopt;
  const int64_t Number = Value.get<int64_t>();
  if (Number < int64_t(std::numeric_limits<TInt>::min()) ||
      Number > int64_t(std::numeric_limits<TInt>::max())) {
    return std::nullopt;
  }
  return TInt(Number);
}
