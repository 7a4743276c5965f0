#pragma once
// What the launch menu and the in-game menu share besides their event rows: the widget-class
// support, the display settings their rows apply, visibility of optional widgets, and the hover
// colour members.

#include "Shared/Menus/DisplaySettings.h"
#include "Shared/Runtime/ComponentBindings.h"
#include "Shared/Runtime/EventGraph.h"
#include "Shared/Runtime/WidgetClassSupport.h"
#include "SlateCore/SlateTypes.h"

class UWidget;

// Sets a widget's visibility when the widget is valid.
void SetVisibilityIfValid(UWidget* Widget, ESlateVisibility Visibility);

// The hover colour members of a menu class, set to the engine default when the menu is made and
// released, last first, when it goes.
template <typename TMenu>
void InitMenuColours(TMenu& Menu) {
  for (int32 Number = 0; Number < TMenu::SlateColorMemberCount; ++Number) {
    InitSlateColor(Menu.MakeStructSlateColor(Number));
  }
}
template <typename TMenu>
void DestroyMenuColours(TMenu& Menu) {
  for (int32 Number = TMenu::SlateColorMemberCount - 1; Number >= 0; --Number) {
    DestroySlateColor(Menu.MakeStructSlateColor(Number));
  }
}
