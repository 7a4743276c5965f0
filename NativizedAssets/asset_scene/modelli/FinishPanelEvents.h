#pragma once
// The events of the finish panel classes, made from their naming rule. Event n is
// BndEvt__<component>_K2Node_ComponentBoundEvent_<n>_<signature>__DelegateSignature: 4 the
// close click, 5 and 6 its hover and unhover, 7 to 16 the group-1 buttons, 17 to 26 the group-2
// buttons and 27 to 31 the group-3 buttons of the three-group family. The handler of button
// 01 of group 1 is stored under the older name pulsante_colore01.

#include <array>
#include <string_view>

#include "asset_scene/modelli/FinishPanelTable.h"

namespace FinishPanelEvents {

inline constexpr int32 CloseClick = 4;
inline constexpr int32 CloseHover = 5;
inline constexpr int32 CloseUnhover = 6;
inline constexpr int32 FirstButton = 7;
inline constexpr int32 ButtonsPerGroup = 10;
inline constexpr int32 Group3Buttons = 5;

constexpr int32 EventCount(EFinishPanelFamily Family) {
  return Family == EFinishPanelFamily::ThreeGroup ? 28 : 23;
}

// Event number of button Position (1 to 10) of Group (1 to 3).
constexpr int32 ButtonEvent(int32 Group, int32 Position) {
  return FirstButton + ButtonsPerGroup * (Group - 1) + (Position - 1);
}

// A fixed-size text built at compile time.
template <size_t Width>
struct FFixedText {
  std::array<char, Width> Chars{};
  size_t Length = 0;

  constexpr void Append(std::string_view Text) {
    for (char Character : Text) Chars[Length++] = Character;
    Chars[Length] = '\0';
  }
  constexpr void AppendNumber(int32 Number, size_t MinDigits = 1) {
    char Digits[12] = {};
    size_t Count = 0;
    for (int32 Rest = Number; Rest > 0 || Count < MinDigits; Rest /= 10) {
      Digits[Count++] = char('0' + Rest % 10);
    }
    while (Count > 0) Chars[Length++] = Digits[--Count];
    Chars[Length] = '\0';
  }
  constexpr const char* c_str() const { return Chars.data(); }
};

using FComponentName = FFixedText<32>;
using FEventName = FFixedText<112>;

// The widget that raises event n (the button name for the finish events).
constexpr FComponentName ComponentOf(int32 Event) {
  FComponentName Name;
  if (Event < FirstButton) {
    Name.Append("pulsante_chiudimenu");
    return Name;
  }
  const int32 Group = 1 + (Event - FirstButton) / ButtonsPerGroup;
  const int32 Position = 1 + (Event - FirstButton) % ButtonsPerGroup;
  Name.Append("pulsante_oggetto");
  Name.AppendNumber(Group, 2);
  Name.Append("colore");
  Name.AppendNumber(Position, 2);
  return Name;
}

// The finish buttons' names, by group and position from 0.
inline constexpr auto ButtonNames = [] {
  std::array<std::array<FComponentName, ButtonsPerGroup>, 2> Names{};
  for (int32 Group = 0; Group < 2; ++Group) {
    for (int32 Position = 0; Position < ButtonsPerGroup; ++Position) {
      Names[size_t(Group)][size_t(Position)] = ComponentOf(ButtonEvent(Group + 1, Position + 1));
    }
  }
  return Names;
}();

constexpr const char* DelegateOf(int32 Event) {
  if (Event == CloseHover) return "OnHovered";
  if (Event == CloseUnhover) return "OnUnhovered";
  return "OnClicked";
}

constexpr FEventName EventName(int32 Event) {
  FEventName Name;
  Name.Append("BndEvt__");
  Name.Append(Event == FirstButton ? std::string_view("pulsante_colore01")
                                   : std::string_view(ComponentOf(Event).c_str()));
  Name.Append("_K2Node_ComponentBoundEvent_");
  Name.AppendNumber(Event);
  Name.Append(Event == CloseHover || Event == CloseUnhover ? "_OnButtonHoverEvent"
                                                           : "_OnButtonClickedEvent");
  Name.Append("__DelegateSignature");
  return Name;
}

// One event of a family: its number, name and the binding that raises it.
struct FPanelEvent {
  int32 Number = 0;
  FEventName Name;
  FComponentName Component;
  const char* Delegate = nullptr;
};

// The events of a family in the order of the class's function table (ascending names, which
// is ascending numbers).
template <EFinishPanelFamily Family>
constexpr std::array<FPanelEvent, size_t(EventCount(Family))> MakeEvents() {
  std::array<FPanelEvent, size_t(EventCount(Family))> Events{};
  for (size_t Index = 0; Index < Events.size(); ++Index) {
    const int32 Number = CloseClick + int32(Index);
    Events[Index] = {Number, EventName(Number), ComponentOf(Number), DelegateOf(Number)};
  }
  return Events;
}

template <EFinishPanelFamily Family>
inline constexpr auto Events = MakeEvents<Family>();

}  // namespace FinishPanelEvents
