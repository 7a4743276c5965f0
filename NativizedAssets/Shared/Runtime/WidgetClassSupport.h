#pragma once
// What the converted widget classes (menus and finish panels) do with their class objects: the
// template objects that the class keeps and each instance copies, and the hover colouring of a
// label through one of the class's colour members.

#include <initializer_list>

#include "CoreUObject/Object.h"
#include "SlateCore/SlateTypes.h"

class UDynamicClass;
class UTextBlock;
class UUserWidget;
class UWidgetAnimation;
class UWidgetTree;

enum class ELabelHover { Hovered, Unhovered };

// Writes red (hovered) or white (unhovered) into the handler's own colour member, then shows a
// copy of it on the label when the label is valid.
void ColourHoverLabel(FSlateColor& ColourMember, UTextBlock* Label, ELabelHover Hover);

// The template objects of a widget class in its converted-subobject list: the widget tree at
// position 0, then the animations in the order named.
struct FWidgetClassTemplates {
  UWidgetTree* Tree = nullptr;
  TArray<UWidgetAnimation*> Animations;
};
FWidgetClassTemplates AddWidgetClassTemplates(UDynamicClass* Class,
                                              std::initializer_list<const char*> Animations);

// Gives an instance its copy of its class's tree and binds its animations (the
// InitializeConvertedWidget of every widget class).
void InitializeWidgetFromClassTemplates(UUserWidget* Widget, size_t AnimationCount);
