/*
 * Runs a session of typed commands against the engine. Run reads lines, and ExecuteLine looks up
 * the first word in Commands and calls its handler, which may send input, print state or advance
 * game frames. The engine records changes in a trace, and ReportChanges prints those since
 * TraceCursor after ticks, after handlers and before warnings, so effects appear in order under
 * their command. An interactive session first lets the game catch up with the clock; otherwise
 * game time moves only as commands advance it.
 */
#include "VisitorConsole.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstring>
#include <iostream>
#include <sstream>

#include <fmt/format.h>

#include "Core/Log.h"
#include "Engine/Controller.h"
#include "Engine/Engine.h"
#include "Engine/GameUserSettings.h"
#include "Engine/Pawn.h"
#include "Engine/SpringArmComponent.h"
#include "Engine/World.h"
#include "Launch/ViewportInput.h"
#include "SceneConsole.h"
#include "UMG/GameViewport.h"
#include "asset_data/blueprint/planimetria/planimetria_player.h"

namespace {

double RealSeconds() {
  using namespace std::chrono;
  // The steady clock never runs backwards, so the difference of two readings is a valid elapsed
  // time. A single reading is no time of day.
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::vector<std::string> SplitWords(const std::string& Line) {
  std::istringstream Stream(Line);
  std::vector<std::string> Words;
  // Any run of white space parts two words, so commands that join their words again get single
  // spaces between them.
  for (std::string Word; Stream >> Word;) Words.push_back(Word);
  return Words;
}

// A whole number from 1 on; one beyond what is kept counts as all that is kept.
bool ParseCount(const std::string& Text, size_t& Out) {
  uint64_t Value = 0;
  const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
  // Parsing stops at the first character that does not fit, so "12x" fails because End falls short
  // of the text's end, and "-3" fails because an unsigned number takes no sign. A number too large
  // still reaches the end and goes on to the next test.
  if (End != Text.data() + Text.size() || Text.empty()) return false;
  // On overflow from_chars leaves Value at 0, which the test for 1 would refuse, so the limit is
  // put in by hand.
  if (Error == std::errc::result_out_of_range) Value = FOutputLog::HistoryLimit;
  if (Error != std::errc() && Error != std::errc::result_out_of_range) return false;
  if (Value < 1) return false;
  Out = size_t(std::min<uint64_t>(Value, FOutputLog::HistoryLimit));
  return true;
}

bool ParseFloat(const std::string& Text, float& Out) {
  try {
    size_t Used = 0;
    Out = std::stof(Text, &Used);
    // "1.5x" is refused because only 3 of its 4 characters were used, and "inf" and "nan" because
    // they are not finite. Text without a number, or out of range, makes stof throw. Out may have
    // been written even when the result is false.
    return Used == Text.size() && std::isfinite(Out);
  } catch (...) {
    return false;
  }
}

// How the session reports each kind of change ({0} the subject, {1} the detail); widget
// visibility reads shown or hidden instead.
constexpr std::pair<EChangeKind, const char*> ChangeLines[] = {
    {EChangeKind::TextColor, "{0} colour {1}"},
    {EChangeKind::ViewportAdd, "on the screen: {0}"},
    {EChangeKind::ViewportRemove, "off the screen: {0}"},
    {EChangeKind::ConsoleCommand, "console command: {0}"},
    {EChangeKind::MapLoad, "Map '{0}' loaded"},
    {EChangeKind::ComponentVisibility, "{0} {1}"},
    {EChangeKind::Collision, "{0} collision {1}"},
    {EChangeKind::Material, "{0} material {1}"},
    {EChangeKind::SoundPlay, "{0} plays"},
    {EChangeKind::SoundStop, "{0} stops"},
    {EChangeKind::MediaOpen, "{0} opens {1}"},
    {EChangeKind::StreamLoad, "level loaded: {0}"},
    {EChangeKind::StreamUnload, "level unloaded: {0}"},
};

// One line of the session's report for a change of the engine's trace.
std::string DescribeChange(const FChange& Change) {
  // Handled apart from the table because the wording depends on the detail. A state other than
  // Hidden and Collapsed counts as shown.
  if (Change.Kind == EChangeKind::WidgetVisibility) {
    if (Change.Detail == ToString(ESlateVisibility::Hidden)) return "hidden: " + Change.Subject;
    if (Change.Detail == ToString(ESlateVisibility::Collapsed)) {
      return "hidden: " + Change.Subject + " (collapsed)";
    }
    return "shown: " + Change.Subject;
  }
  // Formats that use only {0} leave the detail out. A kind without a row here falls through to the
  // general line below, so it is still reported.
  for (const auto& [Kind, Format] : ChangeLines) {
    if (Kind == Change.Kind)
      return fmt::format(fmt::runtime(Format), Change.Subject, Change.Detail);
  }
  return fmt::format("{} {}: {}", Change.Subject, ToString(Change.Kind), Change.Detail);
}

// Line breaks of a text shown on one line.
std::string OneLine(const std::string& Text) {
  std::string Result;
  for (size_t I = 0; I < Text.size(); ++I) {
    // Dropped so that a Windows line break gives one mark: "a\r\nb" becomes "a / b".
    if (Text[I] == '\r') continue;
    Result += Text[I] == '\n' ? std::string(" / ") : std::string(1, Text[I]);
  }
  return Result;
}

constexpr float MaxWaitSeconds = 600;
// In seconds. A prompt left idle for an hour costs 10 seconds of game time at the next command,
// not an hour of frames run in one go.
constexpr double MaxRealTimeCatchUp = 10;

}  // namespace

FVisitorConsole::FVisitorConsole(std::ostream& InOut, bool bInInteractive)
    : Out(InOut), bInteractive(bInInteractive) {
  // The sink below prints warnings and errors into the session itself, so with the echo on they
  // would show up a second time on a terminal.
  FOutputLog::Get().bEchoToStderr = false;
  LogSink = FOutputLog::Get().AddSink([this](const FLogLine& Line) {
    // Graver messages have smaller values, so warnings and errors pass and the ordinary log lines
    // stop here.
    if (Line.Verbosity > ELogVerbosity::Warning) return;
    // What changed before the warning is reported before it.
    ReportChanges();
    Out << "  ! " << Line.Category << ": " << EscapeControlCharacters(Line.Message) << "\n";
  });
  // The session reports what changes from now on.
  TraceCursor = FEngine::Get().GetChangeTrace().End();
  // The first catch-up counts from here, so time spent starting the program is not played back.
  LastRealTime = RealSeconds();
}

FVisitorConsole::~FVisitorConsole() {
  // The sink calls into this object, so it has to go before the object does.
  FOutputLog::Get().RemoveSink(LogSink);
}

// The commands in the order help lists them.
const FVisitorConsole::FCommand FVisitorConsole::Commands[] = {
    {"help", "", "list the commands", &FVisitorConsole::HelpCommand},
    {"screen", "", "show the visible widgets, top to bottom", &FVisitorConsole::ScreenCommand},
    {"point", "WIDGET | ACTOR.COMPONENT | X Y",
     "move the pointer onto a widget, a scene component or a point",
     &FVisitorConsole::PointCommand},
    {"click", "[WIDGET]", "click the left mouse button (on a widget)",
     &FVisitorConsole::ClickCommand},
    {"hold", "KEY", "hold a key or mouse button (W, A, S, D, LeftMouseButton, ...)",
     &FVisitorConsole::HoldCommand},
    {"release", "KEY", "release a key or mouse button", &FVisitorConsole::ReleaseCommand},
    {"mouse", "DX DY",
     "move the mouse by DX, DY; positive DY moves it down the screen (the pointer down, or the "
     "view down while the left button is held over the room)",
     &FVisitorConsole::MouseCommand},
    {"wheel", "DELTA", "turn the mouse wheel", &FVisitorConsole::WheelCommand},
    {"wait", "SECONDS", "let game time pass", &FVisitorConsole::WaitCommand},
    {"run", "COMMAND...", "run an engine console command (\"open avvio\", \"quit\")",
     &FVisitorConsole::EngineCommand},
    {"where", "", "show where the visitor stands and looks", &FVisitorConsole::WhereCommand},
    {"scene", "[ACTOR]",
     "show the actors (or one) with visibility, collision, highlight, materials, sound, doors",
     &FVisitorConsole::SceneCommand},
    {"settings", "", "show the display settings", &FVisitorConsole::SettingsCommand},
    {"log", "[COUNT]", "show the last log lines (at most the kept ones)",
     &FVisitorConsole::LogCommand},
    {"leave", "", "end the session", &FVisitorConsole::LeaveCommand},
};

// Writes the usage line itself, so a handler has only to return when this gives false.
bool FVisitorConsole::ExpectArguments(const FArguments& Args, size_t Count, const char* Usage) {
  if (Args.size() == Count) return true;
  Out << "usage: " << Usage << "\n";
  return false;
}

void FVisitorConsole::HelpCommand(const FArguments&) {
  // Columns as wide as their longest entry, so no two run together.
  size_t NameWidth = 0, ArgumentsWidth = 0;
  for (const FCommand& C : Commands) {
    NameWidth = std::max(NameWidth, std::strlen(C.Name));
    ArgumentsWidth = std::max(ArgumentsWidth, std::strlen(C.Arguments));
  }
  for (const FCommand& C : Commands) {
    // Each inner pair of braces takes its width from the argument that follows the padded text.
    Out << fmt::format("  {:<{}}  {:<{}}  {}\n", C.Name, NameWidth, C.Arguments, ArgumentsWidth,
                       C.Help);
  }
}

void FVisitorConsole::ScreenCommand(const FArguments&) {
  PrintScreen();
}

void FVisitorConsole::PointCommand(const FArguments& Args) {
  float X, Y;
  if (!Args.empty() && Args[0].find('.') != std::string::npos) {
    // Component names may hold spaces ("videotv.pannello led").
    std::string Name = Args[0];
    for (size_t I = 1; I < Args.size(); ++I) Name += " " + Args[I];
    PointAtSceneComponent(Name, Out);
  } else if (Args.size() == 2 && ParseFloat(Args[0], X) && ParseFloat(Args[1], Y)) {
    FViewportInput::Get().MovePointerTo({X, Y});
  } else if (Args.size() == 1) {
    // PointAt writes its own message when it fails, so the result is not needed here.
    PointAt(Args[0]);
  } else {
    Out << "usage: point WIDGET | point ACTOR.COMPONENT | point X Y\n";
  }
}

void FVisitorConsole::ClickCommand(const FArguments& Args) {
  if (Args.size() > 1) {
    Out << "usage: click [WIDGET]\n";
    return;
  }
  // Without this return, a click on a name that was not found would land on whatever lies under
  // the pointer. With no argument the click goes where the pointer already is.
  if (Args.size() == 1 && !PointAt(Args[0])) return;
  FViewportInput::Get().PressKey(EKeys::LeftMouseButton);
  FViewportInput::Get().ReleaseKey(EKeys::LeftMouseButton);
  // Press and release both come before the frame, so the key is up again when game time moves on.
  // AdvanceFrames then reports what has changed.
  AdvanceFrames(1);
}

void FVisitorConsole::HoldCommand(const FArguments& Args) {
  if (!ExpectArguments(Args, 1, "hold KEY")) return;
  if (const std::optional<FKey> Key = FindKey("hold", Args[0])) {
    // The key stays down after the command ends, and no frame is run here. "hold W", "wait 1",
    // "release W" keeps it down for one second of game time.
    FViewportInput::Get().PressKey(*Key);
  }
}

void FVisitorConsole::ReleaseCommand(const FArguments& Args) {
  if (!ExpectArguments(Args, 1, "release KEY")) return;
  if (const std::optional<FKey> Key = FindKey("release", Args[0])) {
    FViewportInput::Get().ReleaseKey(*Key);
  }
}

void FVisitorConsole::MouseCommand(const FArguments& Args) {
  float X, Y;
  if (!ExpectArguments(Args, 2, "mouse DX DY")) return;
  // Both values are checked before any input is sent, so a bad DY does not leave half a movement
  // behind.
  if (!ParseFloat(Args[0], X) || !ParseFloat(Args[1], Y)) {
    Out << "mouse: DX and DY must be numbers\n";
    return;
  }
  FViewportInput::Get().MoveMouse(X, Y);
  AdvanceFrames(1);
}

void FVisitorConsole::WheelCommand(const FArguments& Args) {
  float Delta;
  if (!ExpectArguments(Args, 1, "wheel DELTA")) return;
  if (!ParseFloat(Args[0], Delta)) {
    Out << "wheel: DELTA must be a number\n";
    return;
  }
  FViewportInput::Get().TurnWheel(Delta);
  AdvanceFrames(1);
}

void FVisitorConsole::WaitCommand(const FArguments& Args) {
  float Seconds;
  if (!ExpectArguments(Args, 1, "wait SECONDS")) return;
  // The upper bound limits how many frames one command can run; ParseFloat has already refused
  // values that are not finite.
  if (!ParseFloat(Args[0], Seconds) || Seconds < 0 || Seconds > MaxWaitSeconds) {
    Out << "wait: SECONDS must be a number from 0 to " << MaxWaitSeconds << "\n";
    return;
  }
  // A part of a step counts as a whole frame, and the small subtraction absorbs rounding in the
  // division. With steps of 1/60 second, 0.5 gives 30 frames even if the quotient comes out as
  // 30.00001, while 0.51 gives 30.6 and so 31. For 0 the result is 0 frames.
  AdvanceFrames(int(std::ceil(Seconds / FEngine::Get().GetFixedDeltaSeconds() - 1e-4f)));
}

void FVisitorConsole::EngineCommand(const FArguments& Args) {
  std::string Command;
  for (const std::string& Word : Args) Command += (Command.empty() ? "" : " ") + Word;
  if (Command.empty()) {
    Out << "usage: run COMMAND...\n";
    return;
  }
  UWorld* World = FEngine::Get().GetWorld();
  // The command also runs when no map is loaded, then without a player. World is fetched just
  // before and not used after Exec, which may load another map.
  FEngine::Get().Exec(Command, World ? World->GetFirstPlayerController() : nullptr);
  AdvanceFrames(1);
}

void FVisitorConsole::WhereCommand(const FArguments&) {
  PrintWhere();
}

void FVisitorConsole::SceneCommand(const FArguments& Args) {
  std::string Actor;
  // Joins the words again, since an actor's name may hold spaces. With no words Actor stays empty,
  // which asks for all actors.
  for (const std::string& Word : Args) Actor += (Actor.empty() ? "" : " ") + Word;
  PrintSceneState(Actor, Out);
}

void FVisitorConsole::SettingsCommand(const FArguments&) {
  PrintSettings();
}

void FVisitorConsole::LogCommand(const FArguments& Args) {
  size_t Count = 20;
  // ParseCount writes Count only when it succeeds, and without an argument the 20 stands.
  if (Args.size() > 1 || (Args.size() == 1 && !ParseCount(Args[0], Count))) {
    Out << "usage: log [COUNT], COUNT a whole number from 1 on\n";
    return;
  }
  PrintLog(Count);
}

void FVisitorConsole::LeaveCommand(const FArguments&) {
  // Only sets the flag: ExecuteLine returns false once this handler is done, and that ends the
  // loop in Run.
  bLeave = true;
}

bool FVisitorConsole::Run(std::istream& In) {
  if (bInteractive) {
    Out << "quorvella_01: type \"help\" for the commands, \"screen\" to look.\n";
  }
  std::string Line;
  // Tested before each read, so a session that is already over does not wait for another line.
  while (!bLeave && !FEngine::Get().IsQuitRequested()) {
    // Flushed because the read that follows may block, and the prompt must be visible by then.
    if (bInteractive) Out << "> " << std::flush;
    bool bCut = false;
    if (!ReadBoundedLine(In, Line, bCut)) break;
    if (bCut) {
      // Only the tail is lost; the part that was kept is still executed below.
      Out << "line longer than " << MaxLineBytes << " bytes: the rest of it is dropped\n";
    }
    if (!ExecuteLine(Line)) break;
  }
  if (FEngine::Get().IsQuitRequested()) Out << "  > the program quits\n";
  // Comes before the stream tests, so that a write failing only at the flush is also caught by the
  // test of Out.
  Out.flush();
  // A plain end of input does not set bad, so running out of lines is a normal end and only a
  // failed read gives false.
  if (In.bad()) {
    std::cerr << "quorvella_01: the session ends on an error: the input could not be read\n";
    return false;
  }
  if (!Out) {
    std::cerr << "quorvella_01: the session ends on an error: the output could not be written\n";
    return false;
  }
  return true;
}

// Keeps at most MaxLineBytes but reads on to the line break, so memory stays bounded and the tail
// of a long line is not taken for the next command. The line break itself is not stored.
bool FVisitorConsole::ReadBoundedLine(std::istream& In, std::string& Line, bool& bCut) {
  Line.clear();
  bCut = false;
  bool bAny = false;
  for (char Character; In.get(Character);) {
    bAny = true;
    if (Character == '\n') return true;
    if (Line.size() < MaxLineBytes) {
      Line += Character;
    } else {
      bCut = true;
    }
  }
  // A last line without a line break still counts. The result is false at the end of input with
  // nothing read, or when the read failed.
  return bAny && !In.bad();
}

bool FVisitorConsole::ExecuteLine(const std::string& Line) {
  std::vector<std::string> Words = SplitWords(Line);
  // Blank lines and notes do nothing at all: they are not echoed and bring no catch-up.
  if (Words.empty() || Words[0][0] == '#') return true;
  if (bEcho) Out << "> " << EscapeControlCharacters(Line) << "\n";
  // Runs before the handler, so the command meets the scene as it stands by now, and changes from
  // the idle time are printed ahead of its own.
  if (bInteractive) CatchUpRealTime();
  // A copy, because the erase below moves the remaining words down over the first while the name
  // is still needed.
  const std::string Name = Words[0];
  Words.erase(Words.begin());
  for (const FCommand& Command : Commands) {
    if (Name == Command.Name) {
      (this->*Command.Handler)(Words);
      // Catches what a handler changed without running a frame; AdvanceFrames reports only after
      // its own ticks.
      ReportChanges();
      return !bLeave && !FEngine::Get().IsQuitRequested();
    }
  }
  // An unknown command does not end the session: the result is true, as for a blank line.
  Out << "unknown command \"" << EscapeControlCharacters(Name) << "\" (type \"help\")\n";
  return true;
}

void FVisitorConsole::AdvanceFrames(int Frames) {
  for (int Frame = 0; Frame < Frames && !FEngine::Get().IsQuitRequested(); ++Frame) {
    // When a budget is set, each tick uses up one. A budget of 2 lets two ticks through, at 2 and
    // at 1, and stops at 0; later calls find it below zero and stop as well.
    if (FrameBudget && (*FrameBudget)-- <= 0) return;
    FEngine::Get().Tick();
    // Reported after every tick, so that changes appear in the order of the frames, also within a
    // long wait.
    ReportChanges();
  }
}

void FVisitorConsole::CatchUpRealTime() {
  const double Now = RealSeconds();
  // After 60 idle seconds Elapsed is 10. LastRealTime still moves to Now, so the 50 seconds cut
  // off are not made up later.
  const double Elapsed = std::min(Now - LastRealTime, MaxRealTimeCatchUp);
  LastRealTime = Now;
  AdvanceFrames(int(Elapsed / FEngine::Get().GetFixedDeltaSeconds()));
}

void FVisitorConsole::ReportChanges() {
  // TraceCursor is shared by all callers of this method, the log sink included, so none of them
  // keeps a position of its own.
  for (const FChange& Change : FEngine::Get().GetChangeTrace().ReadSince(TraceCursor)) {
    Out << "  > " << EscapeControlCharacters(DescribeChange(Change)) << "\n";
  }
}

bool FVisitorConsole::PointAt(const std::string& WidgetName) {
  FGameViewport& Viewport = FGameViewport::Get();
  const std::optional<FVector2D> Centre =
      Viewport.GetWidgetCenter(Viewport.FindVisibleWidgetByTypedName(WidgetName));
  // On failure the pointer stays put and the message is already written, which lets ClickCommand
  // simply stop.
  if (!Centre) {
    Out << "no visible widget named \"" << EscapeControlCharacters(WidgetName) << "\"\n";
    return false;
  }
  FViewportInput::Get().MovePointerTo(*Centre);
  return true;
}

void FVisitorConsole::PrintScreen() {
  UWorld* World = FEngine::Get().GetWorld();
  const FIntPoint Resolution = FEngine::Get().GetSystemResolution();
  Out << "map " << (World ? EscapeControlCharacters(World->GetMapName()) : std::string("(none)"))
      << ", " << Resolution.X << "x" << Resolution.Y << "\n";
  for (const FWidgetLine& Line : FGameViewport::Get().DescribeScreen()) {
    Out << "  " << EscapeControlCharacters(Line.Name.ToString()) << " ("
        << EscapeControlCharacters(Line.ClassName) << ")";
    // OneLine has to come first, while the line breaks are still there to be turned into marks;
    // escaping then deals with the control characters left over.
    if (!Line.Text.empty()) Out << " \"" << EscapeControlCharacters(OneLine(Line.Text)) << "\"";
    if (Line.bHasColor) Out << " " << FormatChangeColor(Line.Color);
    if (Line.bClickable) Out << " [clickable]";
    // Formatted apart from the stream, so that no precision is left behind on it.
    if (Line.Widget && Line.Widget->GetRenderOpacity() < 1.0f) {
      Out << fmt::format(" opacity {:.2g}", Line.Widget->GetRenderOpacity());
    }
    Out << fmt::format(" at {:.0f},{:.0f} size {:.0f}x{:.0f}\n", Line.Geometry.Position.X,
                       Line.Geometry.Position.Y, Line.Geometry.Size.X, Line.Geometry.Size.Y);
  }
}

void FVisitorConsole::PrintWhere() {
  UWorld* World = FEngine::Get().GetWorld();
  APlayerController* Player = World ? World->GetFirstPlayerController() : nullptr;
  APawn* Pawn = Player ? Player->GetPawn() : nullptr;
  // World, controller and pawn may each be missing, and any gap ends here as a null Pawn. Past
  // this point Player is not null either, since Pawn came from it.
  if (!Pawn) {
    Out << "the visitor has no body in this map\n";
    return;
  }
  const FVector At = Pawn->GetActorLocation();
  const FRotator Look = Player->GetControlRotation();
  Out << fmt::format("standing at ({:.2f}, {:.2f}, {:.2f}), looking pitch {:.2f} yaw {:.2f}", At.X,
                     At.Y, At.Z, Look.Pitch, Look.Yaw);
  // The floor plan's camera also tells how high it hangs and where the zoom is taking it.
  if (const auto* FloorPlan = Cast<planimetria_player_C>(Pawn)) {
    Out << ", arm ";
    // The arm can be gone while the pawn still stands; the line then says so and goes on with the
    // zoom target.
    if (IsValid(FloorPlan->SpringArm)) {
      Out << fmt::format("{:.2f}", FloorPlan->SpringArm->TargetArmLength);
    } else {
      Out << "none";
    }
    Out << fmt::format(", zoom target {:.2f}", FloorPlan->zoomTargetValue);
  }
  Out << "\n";
}

void FVisitorConsole::PrintSettings() {
  UGameUserSettings* Settings = UGameUserSettings::GetGameUserSettings();
  if (!Settings) {
    Out << "no game user settings\n";
    return;
  }
  const FIntPoint R = Settings->GetScreenResolution();
  const auto& Q = Settings->GetQualityLevels();
  Out << "resolution " << R.X << "x" << R.Y << ", window mode "
      << int(Settings->GetFullscreenMode()) << ", quality: view distance " << Q.ViewDistance
      << ", anti-aliasing " << Q.AntiAliasing << ", post-processing " << Q.PostProcess
      << ", shadow " << Q.Shadow << ", texture " << Q.Texture << ", effects " << Q.Effects
      << ", foliage " << Q.Foliage << ", shading " << Q.Shading << "\n  saved in "
      << EscapeControlCharacters(Settings->ConfigFilePath) << "\n";
}

void FVisitorConsole::PrintLog(size_t Count) {
  const auto& Lines = FOutputLog::Get().Lines();
  // Compared before subtracting because the sizes are unsigned: with 5 lines kept and a Count of
  // 20, the difference would wrap round instead of going below zero. With 100 lines and 20 asked
  // for, the listing starts at index 80.
  const size_t First = Lines.size() > Count ? Lines.size() - Count : 0;
  for (size_t I = First; I < Lines.size(); ++I) {
    Out << "  " << Lines[I].Category << ": " << ELogVerbosity::ToString(Lines[I].Verbosity) << ": "
        << EscapeControlCharacters(Lines[I].Message) << "\n";
  }
}

// Shared by hold and release; Command serves only to begin the message. An unknown name lists the
// accepted keys and gives no value, so the caller sends no input.
std::optional<FKey> FVisitorConsole::FindKey(const char* Command, const std::string& Name) {
  if (std::optional<FKey> Key = EKeys::FindButtonKey(Name)) return Key;
  Out << Command << ": unknown key \"" << EscapeControlCharacters(Name) << "\"; the keys are:";
  for (const FKey& Key : EKeys::GetButtonKeys()) Out << " " << Key.GetFName().ToString();
  Out << "\n";
  return std::nullopt;
}
