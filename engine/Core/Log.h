#pragma once
// The engine's output log: categories, verbosity and sinks that tests and the console read.

#include <fmt/format.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ELogVerbosity {
enum Type : uint8_t {
  NoLogging = 0,
  Fatal = 1,
  Error = 2,
  Warning = 3,
  Display = 4,
  Log = 5,
  Verbose = 6,
  VeryVerbose = 7,
};
std::string_view ToString(Type Verbosity);
}  // namespace ELogVerbosity

struct FLogLine {
  std::string Category;
  ELogVerbosity::Type Verbosity;
  std::string Message;
};

// Process-wide log. Lines are kept in memory and forwarded to the registered sinks.
class FOutputLog {
 public:
  using FSink = std::function<void(const FLogLine&)>;
  // The lines kept: what a person scrolls back through. Older lines go, so that a long session
  // does not grow without bound.
  static constexpr size_t HistoryLimit = 5000;

  // Engine state (Launch/EngineState.h).
  static FOutputLog& Get();

  void Write(std::string_view Category, ELogVerbosity::Type Verbosity, std::string Message);
  // Whether a line of this verbosity is kept; a dropped one need not be formatted.
  bool IsKept(ELogVerbosity::Type Verbosity) const {
    return Verbosity != ELogVerbosity::NoLogging && Verbosity <= MaxVerbosity;
  }

  const std::deque<FLogLine>& Lines() const { return History; }
  void Clear() { History.clear(); }
  // Lines of a category whose message contains the given text.
  int Count(std::string_view Category, std::string_view Contains = {}) const;

  // Returns an id for RemoveSink.
  int AddSink(FSink Sink);
  void RemoveSink(int Id);

  // Lines above this verbosity are dropped (kept in nothing).
  ELogVerbosity::Type MaxVerbosity = ELogVerbosity::Log;
  // Echo Warning and worse to standard error.
  bool bEchoToStderr = false;

 private:
  std::deque<FLogLine> History;
  std::vector<std::pair<int, FSink>> Sinks;
  int NextSinkId = 1;
};

// The text with its control characters (C0, DEL and the C1 range of UTF-8) written as \xNN or
// \u00NN, so that printing it on a terminal shows them instead of obeying them.
std::string EscapeControlCharacters(std::string_view Text);

template <typename... Args>
void UE_LOG(std::string_view Category, ELogVerbosity::Type Verbosity,
            fmt::format_string<Args...> Format, Args&&... Arguments) {
  FOutputLog& Log = FOutputLog::Get();
  if (!Log.IsKept(Verbosity)) return;
  Log.Write(Category, Verbosity, fmt::format(Format, std::forward<Args>(Arguments)...));
}
