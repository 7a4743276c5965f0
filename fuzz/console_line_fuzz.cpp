// The visitor console: any lines typed at it, run against the engine on the shipped content,
// give output or an error line without fault. A session that ends (quit, leave) starts again.

#include <sstream>

#include "Core/Log.h"
#include "Engine/Engine.h"
#include "FuzzSupport.h"
#include "Launch/EngineLoop.h"
#include "VisitorConsole.h"

namespace {

// Enough for a short sequence of actions; longer inputs only repeat what shorter ones reach.
constexpr int MaxLinesPerInput = 16;
// Two seconds of game time in all (menu animations and fades run their course), so that no
// input ("wait 600") slows the run to a crawl.
constexpr int64_t MaxFramesPerInput = 120;

void StartEngine() {
  FEngineStartup Startup;
  Startup.ContentDir = QUORVELLA_CONTENT_DIR;
  Startup.SavedDir = (FuzzSupport::ScratchFolder() / "saved").string();
  FuzzSupport::Require(EngineLoop::Init(Startup), "the engine starts on the shipped content");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  static bool bStarted = false;
  if (!bStarted || FEngine::Get().IsQuitRequested() || !FEngine::Get().GetWorld()) {
    StartEngine();
    bStarted = true;
  }
  std::ostringstream Output;
  FVisitorConsole Console(Output, /*bInteractive=*/false);
  Console.FrameBudget = MaxFramesPerInput;
  std::istringstream Lines{std::string(FuzzSupport::AsText(Data, Size))};
  int Count = 0;
  for (std::string Line; std::getline(Lines, Line) && Count < MaxLinesPerInput; ++Count) {
    if (!Console.ExecuteLine(Line)) break;
  }
  return 0;
}
