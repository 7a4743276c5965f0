/*
 * Stores changes in a bounded queue and numbers them, so that several readers can each follow it
 * with a cursor of their own. The RecordChange helpers add the engine's frame number and hand over
 * to Record, which drops changes of class templates. ReadSince turns a cursor into a queue
 * position, and reading removes nothing.
 */
#include "Engine/ChangeTrace.h"

#include <fmt/format.h>

#include "CoreUObject/Class.h"
#include "Engine/Engine.h"

std::string_view ToString(EChangeKind Kind) {
  static constexpr std::string_view Names[] = {
      "WidgetVisibility", "TextColor",           "ViewportAdd", "ViewportRemove", "ConsoleCommand",
      "MapLoad",          "ComponentVisibility", "Collision",   "Material",       "SoundPlay",
      "SoundStop",        "MediaOpen",           "StreamLoad",  "StreamUnload"};
  // Catches a kind added at the end of the enum without a name; the order of the names must be
  // kept by hand.
  static_assert(std::size(Names) == size_t(EChangeKind::StreamUnload) + 1);
  return size_t(Kind) < std::size(Names) ? Names[size_t(Kind)] : "Unknown";
}

namespace {
// A template that a class keeps (a widget tree's widgets, component templates): building it is
// no change of the screen or the scene.
bool IsClassTemplate(const UObject* Object) {
  // Starts at the outer, so a class object itself does not count as a template; null gives false.
  for (const UObject* Outer = Object ? Object->GetOuter() : nullptr; Outer;
       Outer = Outer->GetOuter()) {
    if (Cast<UClass>(Outer)) return true;
  }
  return false;
}
}  // namespace

void FChangeTrace::Record(EChangeKind Kind, const UObject* Object, std::string Subject,
                          std::string Detail, uint64 Frame) {
  if (IsClassTemplate(Object)) return;
  // The number is taken only after the template check, so kept entries are numbered without gaps
  // and ReadSince can use a subtraction as index.
  Kept.push_back(FChange{NextSequence++, Frame, Kind, TWeakObjectPtr<UObject>(Object),
                         std::move(Subject), std::move(Detail)});
  if (Kept.size() > Capacity) Kept.pop_front();
}

std::vector<FChange> FChangeTrace::ReadSince(uint64& Cursor) const {
  std::vector<FChange> New;
  const uint64 Oldest = Kept.empty() ? NextSequence : Kept.front().Sequence;
  // After 5000 entries the oldest kept is 904: cursor 4990 starts at index 4086 and returns 10
  // entries, while cursor 100 starts at 0.
  for (size_t I = Cursor > Oldest ? size_t(Cursor - Oldest) : 0; I < Kept.size(); ++I) {
    New.push_back(Kept[I]);
  }
  Cursor = NextSequence;
  return New;
}

// NextSequence is left alone, so cursors held by readers stay valid.
void FChangeTrace::Clear() {
  Kept.clear();
}

void RecordChange(EChangeKind Kind, const UObject* Object, std::string Detail) {
  FEngine& Engine = FEngine::Get();
  Engine.GetChangeTrace().Record(Kind, Object, Object ? Object->GetName() : std::string(),
                                 std::move(Detail), Engine.GetFrameNumber());
}

void RecordChange(EChangeKind Kind, std::string Subject, std::string Detail) {
  FEngine& Engine = FEngine::Get();
  Engine.GetChangeTrace().Record(Kind, nullptr, std::move(Subject), std::move(Detail),
                                 Engine.GetFrameNumber());
}

std::string FormatChangeColor(const FLinearColor& Color) {
  return fmt::format("({}, {}, {}, {})", Color.R, Color.G, Color.B, Color.A);
}
