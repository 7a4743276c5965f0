#pragma once
// The engine's ordered trace of what changed on the screen and in the scene, in the order it
// happened. The visitor console reports from it and tests read it; nothing in the engine acts on
// it.
//
// Record a change where it happens, only when the value really changes (changes of the templates
// that classes keep are no changes and are left out):
//   RecordChange(EChangeKind::WidgetVisibility, Widget, "Hidden");
// Read what is new since the last look:
//   for (const FChange& Change : Trace.ReadSince(Cursor)) ...
//
// The trace keeps its most recent entries only (Capacity); a reader that falls further behind
// than that misses the oldest ones.

#include <deque>
#include <string>
#include <string_view>

#include "Core/Math.h"
#include "CoreUObject/Object.h"

enum class EChangeKind : uint8 {
  WidgetVisibility,     // Detail: the new ESlateVisibility name ("Visible", "Hidden", ...)
  TextColor,            // Detail: the new colour, "(R, G, B, A)"
  ViewportAdd,          // a user widget put on the screen; Detail: its z-order
  ViewportRemove,       // a user widget taken off the screen
  ConsoleCommand,       // Subject: the command line as executed
  MapLoad,              // Subject: the map name
  ComponentVisibility,  // Detail: "visible" or "hidden"
  Collision,            // Detail: the new collision setting
  Material,             // Detail: "slot N: material path"
  SoundPlay,
  SoundStop,
  MediaOpen,    // Detail: the media source opened
  StreamLoad,   // Subject: the streaming level
  StreamUnload  // Subject: the streaming level
};
std::string_view ToString(EChangeKind Kind);

struct FChange {
  // Position in the whole trace; increases by one per entry, also across Clear.
  uint64 Sequence = 0;
  // The engine frame during which it happened.
  uint64 Frame = 0;
  EChangeKind Kind = EChangeKind::WidgetVisibility;
  // The object that changed, while it lives (null for commands and maps).
  TWeakObjectPtr<UObject> Object;
  // The name of what changed: the object's name, the command line, the map.
  std::string Subject;
  std::string Detail;
};

class FChangeTrace {
 public:
  static constexpr size_t Capacity = 4096;

  void Record(EChangeKind Kind, const UObject* Object, std::string Subject, std::string Detail,
              uint64 Frame);
  // The entries from Cursor on (a sequence number), oldest first; moves Cursor past them.
  std::vector<FChange> ReadSince(uint64& Cursor) const;
  // The sequence number the next entry will get: a cursor that reads only what comes after now.
  uint64 End() const { return NextSequence; }
  const std::deque<FChange>& Entries() const { return Kept; }
  void Clear();

 private:
  std::deque<FChange> Kept;
  uint64 NextSequence = 0;
};

// Appends to the engine's trace (engine state), at the engine's current frame; the subject is
// the object's name.
void RecordChange(EChangeKind Kind, const UObject* Object, std::string Detail = {});
// Appends a change that is not an object (a console command, a map, a streaming level).
void RecordChange(EChangeKind Kind, std::string Subject, std::string Detail = {});
// "(R, G, B, A)", as colour details are written.
std::string FormatChangeColor(const FLinearColor& Color);
