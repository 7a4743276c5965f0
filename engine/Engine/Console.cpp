/*
 * Splits a console line into a command and its arguments and runs the handler registered under the
 * lower-cased name. Lines with a known command enter the history and the change trace; unknown
 * ones are only logged.
 */
#include "Engine/Console.h"

#include <cctype>

#include "Core/Log.h"
#include "Core/TextCase.h"
#include "Engine/ChangeTrace.h"

void FConsoleManager::Register(const std::string& Name, FHandler Handler) {
  // Registering a name again replaces its handler.
  Handlers[ToLowerAscii(Name)] = std::move(Handler);
}

bool FConsoleManager::Execute(const std::string& Line, APlayerController* Player) {
  const size_t Begin = Line.find_first_not_of(" \t");
  if (Begin == std::string::npos) return false;
  const size_t End = Line.find_first_of(" \t", Begin);
  // With no blank after the command, npos as the count takes the rest of the line. "  Open  Map1 "
  // gives "Open" and, below, "Map1".
  const std::string Command = Line.substr(Begin, End == std::string::npos ? End : End - Begin);
  std::string Arguments;
  if (End != std::string::npos) {
    const size_t ArgsBegin = Line.find_first_not_of(" \t", End);
    if (ArgsBegin != std::string::npos) Arguments = Line.substr(ArgsBegin);
    while (!Arguments.empty() && std::isspace(static_cast<unsigned char>(Arguments.back()))) {
      Arguments.pop_back();
    }
  }
  auto It = Handlers.find(ToLowerAscii(Command));
  if (It == Handlers.end()) {
    UE_LOG("LogConsole", ELogVerbosity::Warning, "Command not recognized: {}", Line);
    return false;
  }
  ExecutedLines.push_back(Line);
  // A long session keeps the recent lines only.
  constexpr size_t ExecutedLinesKept = 10000;
  if (ExecutedLines.size() > ExecutedLinesKept) ExecutedLines.erase(ExecutedLines.begin());
  UE_LOG("LogConsole", ELogVerbosity::Log, "Cmd: {}", Line);
  // Recorded before the handler runs, so changes the handler causes follow their command in the
  // trace.
  RecordChange(EChangeKind::ConsoleCommand, Line);
  It->second(Arguments, Player);
  return true;
}
