#pragma once
// Console commands: a name and a handler that receives the rest of the line.

#include <functional>
#include <map>
#include <string>

#include "CoreUObject/Name.h"

class APlayerController;

class FConsoleManager {
 public:
  using FHandler = std::function<void(const std::string& Arguments, APlayerController* Player)>;
  // Registers a command; names compare without regard to letter case.
  void Register(const std::string& Name, FHandler Handler);
  // Runs the command of the line; false (with a warning) for an unknown command.
  bool Execute(const std::string& Line, APlayerController* Player);
  // Every line executed, in order.
  const std::vector<std::string>& History() const { return ExecutedLines; }
  void ClearHistory() { ExecutedLines.clear(); }

 private:
  std::map<std::string, FHandler> Handlers;
  std::vector<std::string> ExecutedLines;
};
