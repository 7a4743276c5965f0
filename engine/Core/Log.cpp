/*
 * Filters, stores and forwards log lines. Write drops a line that IsKept refuses, echoes severe
 * ones to standard error when asked, hands the line to the sinks and then moves it into the
 * bounded history that Count searches.
 */
#include "Core/Log.h"

#include <cstdio>

std::string_view ELogVerbosity::ToString(Type Verbosity) {
  switch (Verbosity) {
    case Fatal:
      return "Fatal";
    case Error:
      return "Error";
    case Warning:
      return "Warning";
    case Display:
      return "Display";
    case Log:
      return "Log";
    case Verbose:
      return "Verbose";
    case VeryVerbose:
      return "VeryVerbose";
    default:
      return "NoLogging";
  }
}

void FOutputLog::Write(std::string_view Category, ELogVerbosity::Type Verbosity,
                       std::string Message) {
  if (!IsKept(Verbosity)) return;
  FLogLine Line{std::string(Category), Verbosity, std::move(Message)};
  if (bEchoToStderr && Verbosity <= ELogVerbosity::Warning) {
    std::fprintf(stderr, "%s: %s: %s\n", Line.Category.c_str(),
                 std::string(ELogVerbosity::ToString(Verbosity)).c_str(),
                 EscapeControlCharacters(Line.Message).c_str());
  }
  // Sinks run before the line is moved into History, so a sink that reads Lines does not find the
  // current line there yet.
  for (auto& [Id, Sink] : Sinks) Sink(Line);
  History.push_back(std::move(Line));
  if (History.size() > HistoryLimit) History.pop_front();
}

int FOutputLog::Count(std::string_view Category, std::string_view Contains) const {
  int N = 0;
  for (const FLogLine& Line : History) {
    if (Line.Category == Category && Line.Message.find(Contains) != std::string::npos) ++N;
  }
  return N;
}

int FOutputLog::AddSink(FSink Sink) {
  Sinks.emplace_back(NextSinkId, std::move(Sink));
  // Returns the id just stored with the sink. Ids are not reused after a removal.
  return NextSinkId++;
}

void FOutputLog::RemoveSink(int Id) {
  std::erase_if(Sinks, [Id](const auto& Entry) { return Entry.first == Id; });
}

std::string EscapeControlCharacters(std::string_view Text) {
  std::string Result;
  Result.reserve(Text.size());
  for (size_t I = 0; I < Text.size(); ++I) {
    // Unsigned, because a negative char would pass the test against 0x20 and escape ordinary UTF-8
    // bytes.
    const auto Byte = static_cast<unsigned char>(Text[I]);
    const auto Next = I + 1 < Text.size() ? static_cast<unsigned char>(Text[I + 1]) : 0;
    if (Byte < 0x20 || Byte == 0x7f) {
      Result += fmt::format("\\x{:02x}", Byte);
    } else if (Byte == 0xc2 && Next >= 0x80 && Next <= 0x9f) {
      Result += fmt::format("\\u{:04x}", Next);
      ++I;
    } else {
      Result += char(Byte);
    }
  }
  return Result;
}
