#pragma once
// Handler bodies that the three menus share: hover colouring of a label, the resolution and
// quality buttons, and the bindings of button events to handlers.

#include <initializer_list>

#include "CoreUObject/Object.h"
#include "Shared/Menus/DisplaySettings.h"
#include "Shared/Runtime/ComponentBindings.h"
#include "Shared/Runtime/EventGraph.h"
#include "SlateCore/SlateTypes.h"

class UTextBlock;
class UDynamicClass;
class UPanelWidget;
class UWidget;
class UUserWidget;
class UWidgetAnimation;
class UWidgetTree;

enum class EMenuHover { Hovered, Unhovered };

// Writes red (hovered) or white (unhovered) into the handler's own colour member, then shows a
// copy of it on the label when the label is valid.
void ColourMenuLabel(FSlateColor& ColourMember, UTextBlock* Label, EMenuHover Hover);

// Sets a widget's visibility when the widget is valid.
void SetVisibilityIfValid(UWidget* Widget, ESlateVisibility Visibility);

// One entry of a menu's component delegate bindings.
using FMenuBinding = FComponentBindingRow;

// The template objects of a menu class in its converted-subobject list: the widget tree at
// position 0, then the animations in the order named.
struct FMenuTemplates {
  UWidgetTree* Tree = nullptr;
  TArray<UWidgetAnimation*> Animations;
};
FMenuTemplates AddMenuTemplates(UDynamicClass* Class,
                                std::initializer_list<const char*> Animations);

// Gives a menu instance its copy of its class's tree and binds its animations
// (InitializeConvertedWidget of every menu class).
void InitializeMenuFromClass(UUserWidget* Menu, size_t AnimationCount);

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

// Creates "ComponentDelegateBinding_1" on the class with the given entries, in order.
void AddMenuBindings(UDynamicClass* Class, const FMenuBinding* Entries, size_t Count);
template <size_t N>
void AddMenuBindings(UDynamicClass* Class, const FMenuBinding (&Entries)[N]) {
  AddMenuBindings(Class, Entries, N);
}
