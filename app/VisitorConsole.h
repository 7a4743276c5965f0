#pragma once
// The visitor console: the stand-in for the window, mouse and keyboard. Each line is one
// visitor action (point, click, hold a key, move the mouse, wait) or a look at the screen, the
// scene, the settings or the log; the effects of an action are printed as they happen.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "InputCore/Keys.h"

class FVisitorConsole {
 public:
  FVisitorConsole(std::ostream& Out, bool bInteractive);
  ~FVisitorConsole();

  // Reads and runs lines until the input ends, the visitor leaves or the program quits. False
  // when the session ends on an error (the input or the output failed), which it says on
  // standard error.
  bool Run(std::istream& In);
  // Runs one line; false when the session is over.
  bool ExecuteLine(const std::string& Line);

  bool bEcho = false;
  // For harnesses that must stay fast: the most frames the session advances in all; waits and
  // clicks beyond it advance no further.
  std::optional<int64_t> FrameBudget;
  // The longest line taken: the rest of a longer one is dropped, with one message.
  static constexpr size_t MaxLineBytes = 4096;

 private:
  struct FCommand {
    const char* Name;
    const char* Arguments;
    const char* Help;
    std::function<void(const std::vector<std::string>&)> Handler;
  };

  void RegisterCommands();
  // The next line, cut at MaxLineBytes (bCut then set); false when the input has ended.
  static bool ReadBoundedLine(std::istream& In, std::string& Line, bool& bCut);
  void AdvanceFrames(int Frames);
  void CatchUpRealTime();
  // Prints what changed since the last report, in the order it happened.
  void ReportChanges();
  bool PointAt(const std::string& WidgetName);
  void PrintScreen();
  void PrintWhere();
  void PrintSettings();
  void PrintLog(size_t Count);
  // The key or mouse button of that name; an error that lists the keys when there is none.
  std::optional<FKey> FindKey(const char* Command, const std::string& Name);

  std::ostream& Out;
  bool bInteractive;
  bool bLeave = false;
  int LogSink = 0;
  std::vector<FCommand> Commands;
  uint64_t TraceCursor = 0;
  double LastRealTime = 0;
};
