#pragma once
// Runs the program as a person would from a terminal and collects what it prints.

#include <sys/wait.h>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace TestSupport {

struct FRunResult {
  int ExitStatus = -1;
  std::string Output;
  // What the program saved of the display settings (RunProgram only).
  std::string SavedSettings;
};

// The text as one single-quoted shell word.
inline std::string Quoted(const std::string& Text) {
  std::string Result = "'";
  for (const char Character : Text) {
    Result += Character == '\'' ? std::string("'\\''") : std::string(1, Character);
  }
  return Result + "'";
}

// Runs the command with standard input closed and collects its standard output and error.
inline FRunResult RunCommand(const std::string& Command) {
  FRunResult Result;
  FILE* Pipe = ::popen((Command + " 2>&1 </dev/null").c_str(), "r");
  if (!Pipe) return Result;
  std::array<char, 4096> Buffer;
  while (const size_t Read = std::fread(Buffer.data(), 1, Buffer.size(), Pipe)) {
    Result.Output.append(Buffer.data(), Read);
  }
  const int Status = ::pclose(Pipe);
  Result.ExitStatus = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
  return Result;
}

// One run of the program on a visitor's script.
struct FProgramRun {
  // The script's lines; ScriptFile instead names a script that exists already.
  std::string Script;
  std::string ScriptFile;
  // The map to start at; empty for the configuration's default.
  std::string Map;
  std::string ContentDir = QUORVELLA_CONTENT_DIR;
  // Further arguments, as shell words ("--echo stanzaprova").
  std::string MoreArguments;
};

// Runs the program on the script with a saved directory of its own, in a working folder that
// is removed afterwards.
inline FRunResult RunProgram(const FProgramRun& Run) {
  namespace fs = std::filesystem;
  static int Number = 0;
  const fs::path Dir = fs::temp_directory_path() / ("quorvella-run-" + std::to_string(::getpid()) +
                                                    "-" + std::to_string(Number++));
  fs::remove_all(Dir);
  fs::create_directories(Dir / "saved");
  std::string ScriptFile = Run.ScriptFile;
  if (ScriptFile.empty()) {
    ScriptFile = (Dir / "script.txt").string();
    std::ofstream(ScriptFile, std::ios::binary) << Run.Script;
  }
  std::string Command = Quoted(QUORVELLA_APP_PATH);
  if (!Run.Map.empty()) Command += " " + Quoted(Run.Map);
  Command += " --content " + Quoted(Run.ContentDir) + " --saved " +
             Quoted((Dir / "saved").string()) + " --script " + Quoted(ScriptFile);
  if (!Run.MoreArguments.empty()) Command += " " + Run.MoreArguments;
  FRunResult Result = RunCommand(Command);
  std::ifstream Settings(Dir / "saved" / "Config" / "GameUserSettings.ini", std::ios::binary);
  Result.SavedSettings.assign(std::istreambuf_iterator<char>(Settings), {});
  std::error_code Ignored;
  fs::remove_all(Dir, Ignored);
  return Result;
}

// The lines of a visit's output that start with each key, taken in order: Matched holds the line
// each key found; Missing names the first key that is absent or out of order.
struct FKeyLines {
  std::vector<std::string> Matched;
  std::string Missing;
};

inline FKeyLines FindKeyLinesInOrder(const std::string& Output, std::span<const char* const> Keys) {
  std::vector<std::string> Lines;
  std::istringstream Stream(Output);
  for (std::string Line; std::getline(Stream, Line);) Lines.push_back(Line);
  FKeyLines Found;
  size_t From = 0;
  for (const char* Key : Keys) {
    while (From < Lines.size() && Lines[From].rfind(Key, 0) != 0) ++From;
    if (From == Lines.size()) {
      Found.Missing = Key;
      return Found;
    }
    Found.Matched.push_back(Lines[From++]);
  }
  return Found;
}

}  // namespace TestSupport
