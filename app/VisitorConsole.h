#pragma once
// The visitor console: the stand-in for the window, mouse and keyboard. Each line is one
// visitor action (point, click, hold a key, move the mouse, wait) or a look at the screen, the
// scene, the settings or the log; the effects of an action are printed as they happen.

#include <cstdint>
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
  using FArguments = std::vector<std::string>;
  // One command of the console: its name, its arguments and help as listed, and its handler.
  struct FCommand {
    const char* Name;
    const char* Arguments;
    const char* Help;
    void (FVisitorConsole::*Handler)(const FArguments&);
  };
  static const FCommand Commands[];

  // One handler per command; each says what is wrong with its arguments in one line.
  void HelpCommand(const FArguments& Args);
  void ScreenCommand(const FArguments& Args);
  void PointCommand(const FArguments& Args);
  void ClickCommand(const FArguments& Args);
  void HoldCommand(const FArguments& Args);
  void ReleaseCommand(const FArguments& Args);
  void MouseCommand(const FArguments& Args);
  void WheelCommand(const FArguments& Args);
  void WaitCommand(const FArguments& Args);
  void EngineCommand(const FArguments& Args);
  void WhereCommand(const FArguments& Args);
  void SceneCommand(const FArguments& Args);
  void SettingsCommand(const FArguments& Args);
  void LogCommand(const FArguments& Args);
  void LeaveCommand(const FArguments& Args);
  // True when there are Count arguments; else the usage line.
  bool ExpectArguments(const FArguments& Args, size_t Count, const char* Usage);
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
  uint64_t TraceCursor = 0;
  double LastRealTime = 0;
};
