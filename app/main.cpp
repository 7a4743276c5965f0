// quorvella_01 [MAP] [options]: starts the walkthrough at MAP (or the config's default map) and
// hands the visitor console the terminal, a script file or standard input.

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "Core/Log.h"
#include "Launch/EngineLoop.h"
#include "VisitorConsole.h"

namespace {
// The first variable that is set wins, even if its value is empty, since only null is tested. With
// HOME=/home/guest and no QUORVELLA_SAVED_DIR the result is /home/guest/.quorvella_01/Saved; with
// neither, "Saved" is relative to the working directory.
std::string DefaultSavedDir() {
  if (const char* FromEnvironment = std::getenv("QUORVELLA_SAVED_DIR")) return FromEnvironment;
  if (const char* Home = std::getenv("HOME")) return std::string(Home) + "/.quorvella_01/Saved";
  return "Saved";
}
}  // namespace

int main(int argc, char** argv) {
  CLI::App App{"quorvella_01: the interactive walkthrough of the furnished hotel room"};
  std::string Map;
  std::string ContentDir = QUORVELLA_DEFAULT_CONTENT_DIR;
  std::string SavedDir = DefaultSavedDir();
  std::string ScriptPath;
  bool bEcho = false;
  App.add_option("map", Map, "Map to start at (default: the config's default map)");
  App.add_option("--content", ContentDir, "Content directory")->check(CLI::ExistingDirectory);
  App.add_option("--saved", SavedDir,
                 "Saved directory for GameUserSettings.ini (also QUORVELLA_SAVED_DIR)");
  App.add_option("--script", ScriptPath, "Read visitor commands from this file")
      ->check(CLI::ExistingFile);
  App.add_flag("--echo", bEcho, "Print each command before its output");
  // On a bad option or --help this macro returns from main, so nothing that needs EngineLoop::Exit
  // may be started above it.
  CLI11_PARSE(App, argc, argv);

  // Set before Init so that start-up messages reach standard error, where the failure line below
  // points the user.
  FOutputLog::Get().bEchoToStderr = true;
  FEngineStartup Startup;
  Startup.ContentDir = ContentDir;
  Startup.SavedDir = SavedDir;
  Startup.Map = Map;
  if (!EngineLoop::Init(Startup)) {
    std::cerr << "quorvella_01: the engine could not start (see the messages above)\n";
    return 1;
  }

  // Declared outside the branch because Input may point to it until Run returns.
  std::ifstream Script;
  std::istream* Input = &std::cin;
  if (!ScriptPath.empty()) {
    Script.open(ScriptPath);
    Input = &Script;
  }
  const bool bInteractive = ScriptPath.empty() && isatty(STDIN_FILENO);
  // Stays false when an exception cuts the session short, which makes the exit code 1.
  bool bClean = false;
  try {
    // The console's scope is the try block, so it is destroyed before EngineLoop::Exit, even when
    // Run throws.
    FVisitorConsole Console(std::cout, bInteractive);
    Console.bEcho = bEcho || !ScriptPath.empty();
    bClean = Console.Run(*Input);
    // The terminal's stream ends quietly on a read error; the C library still knows of it.
    if (bClean && Input == &std::cin && std::ferror(stdin)) {
      std::cerr << "quorvella_01: the session ends on an error: standard input could not be read\n";
      bClean = false;
    }
  } catch (const std::exception& Error) {
    std::cerr << "quorvella_01: the session ends on an error: " << Error.what() << "\n";
  }
  EngineLoop::Exit();
  return bClean ? 0 : 1;
}
