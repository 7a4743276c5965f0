/*
 * Keeps each button's binding and, for two kinds of row, its behaviour in a single row that a
 * macro X supplied by the class can expand in several ways. The first argument names the row's
 * kind, and a macro whose name ends in that kind decides what the row becomes: a method
 * declaration, a record, a binding or a method body. Hover rows become a call that recolours a
 * label, Setting rows run their statement, and Button rows leave the body to the class. The group
 * macros just pass their rows to X, so they produce nothing until a class expands them.
 */
#pragma once
// The menus' event rows (Shared/Runtime/BoundEvents.h) and the groups of them that the launch
// menu and the in-game menu both list, each in the same order in both classes. Two kinds of
// button row carry their handler's body:
//   X(Hover, Handler, Button, OnHovered|OnUnhovered, Label, Colour)  colours Label red or
//     white through the class's colour member number Colour
//   X(Setting, Handler, Button, OnClicked, (Statement))  runs Statement
// A class defines them with DEFINE_MENU_HANDLER applied to its rows.

#include "Shared/Runtime/BoundEvents.h"

// The declaration takes no parameters and returns nothing, which is the signature that
// MENU_DEFINE_Hover defines. A class that listed the same Name twice would declare the method
// twice and not compile, so the numbers inside the handler names matter: the unhover and hover
// handlers of the HD button differ just in 33 and 32.
#define BOUND_EVENT_DECLARE_Hover(Name) virtual void Name();
// The signature has to agree with the body from MENU_DEFINE_Setting. A change to the parameters or
// the return type here needs the same change there, or the generated definition matches no
// declared method.
#define BOUND_EVENT_DECLARE_Setting(Name) virtual void Name();
// The record is built from the class, TOperations and the handler's name, with the word Handler
// passed as a fixed tag. Label and Colour are not parameters, so recolouring a row or pointing it
// at another label leaves its record as it was.
#define BOUND_EVENT_RECORD_Hover(T, TOperations, Name) \
  BOUND_EVENT_PLAIN_RECORD(T, TOperations, Handler, Name)
// Expands exactly as the Hover form does. The row's statement is not a parameter here, so a button
// can be given a different setting to apply without any change to its record.
#define BOUND_EVENT_RECORD_Setting(T, TOperations, Name) \
  BOUND_EVENT_PLAIN_RECORD(T, TOperations, Handler, Name)
// Forwards its arguments as they come, however many there are. Hover rows end in two arguments of
// their own, Label and Colour, and this macro does not strip them, so BOUND_EVENT_BINDING_ROW has
// to cope with whatever trails the event.
#define BOUND_EVENT_BIND_Hover(...) BOUND_EVENT_BINDING_ROW(__VA_ARGS__)
// Setting rows have one trailing argument where Hover rows have two, and the variadic form spares
// this macro from knowing the count. A statement such as ApplyResolution(this, HDCommand) still
// counts as one argument, because its comma lies inside parentheses.
#define BOUND_EVENT_BIND_Setting(...) BOUND_EVENT_BINDING_ROW(__VA_ARGS__)

// The handler bodies that rows carry; nothing for the others, which the class writes.
#define DEFINE_MENU_HANDLER(TClass, Kind, Name, ...) MENU_DEFINE_##Kind(TClass, Name, __VA_ARGS__)
// The empty macro has to exist even though it yields nothing. DEFINE_MENU_HANDLER pastes the kind
// onto MENU_DEFINE_, and without a definition for the result those tokens would stay in the
// class's source and fail to compile.
#define MENU_DEFINE_WidgetEvent(...)
// Accepts any number of arguments and drops them, so a Callable row can carry whatever its other
// expansions need. A new kind of row needs a macro like this one, or one with a body, before it
// can pass through DEFINE_MENU_HANDLER.
#define MENU_DEFINE_Callable(...)
// Button rows stand for clicks whose body is written by hand, such as the click in
// MENU_OPTIONS_BUTTON_EVENTS and the one in MENU_TORNAAWINDOWS_EVENTS. A class that lists those
// groups has to define these methods itself. Changing a row from Button to Setting generates a
// body, so the handwritten one must then go, or the method is defined twice.
#define MENU_DEFINE_Button(...)
// Event is pasted onto MENU_HOVER_OF_ to pick the hover state, while Control is ignored because it
// matters just for the binding. For example, the first row of MENU_QUALITY_HOVER_EVENTS becomes
// ColourHoverLabel(MakeStructSlateColor(13), testo_qualitagrafica_media, ELabelHover::Unhovered).
// Colour must be a number that InitMenuColours covers, from 0 to SlateColorMemberCount - 1; the
// quality rows use 6 to 13, so a class that lists them needs a count of at least 14.
#define MENU_DEFINE_Hover(TClass, Name, Control, Event, Label, Colour)            \
  void TClass::Name() {                                                           \
    ColourHoverLabel(MakeStructSlateColor(Colour), Label, MENU_HOVER_OF_##Event); \
  }
// Statement is placed inside a member function, so it can use this, as the resolution rows do when
// they call DisplaySettings::ApplyResolution. It has to be a single macro argument: a comma
// outside parentheses would split it in two and no longer fit the five parameters. The semicolon
// is added here, so rows leave it out. Control and Event are ignored, which means the body is the
// same whatever event the row binds.
#define MENU_DEFINE_Setting(TClass, Name, Control, Event, Statement) \
  void TClass::Name() {                                              \
    Statement;                                                       \
  }
// The part after MENU_HOVER_OF_ must be spelled exactly like the event in the row, because the
// name is formed by pasting. The same word thus serves as the event to bind and as the choice of
// hover state, and the two cannot drift apart.
#define MENU_HOVER_OF_OnHovered ELabelHover::Hovered
// A Hover row with another event, say OnClicked, would paste to MENU_HOVER_OF_OnClicked, which
// this header does not define. Such a row stops the build instead of silently picking one of the
// two states.
#define MENU_HOVER_OF_OnUnhovered ELabelHover::Unhovered

// Resolution buttons: unhover, hover and click of HD, half HD and full HD, with the colour
// members of the six hover handlers.
#define MENU_RESOLUTION_EVENTS(X, HdOut, HdOver, HalfHdOut, HalfHdOver, FullHdOut, FullHdOver)                    \
  X(Hover,                                                                                                        \
    BndEvt__pulsante_qualitagrafica_hd_K2Node_ComponentBoundEvent_33_OnButtonHoverEvent__DelegateSignature,       \
    pulsante_qualitagrafica_hd, OnUnhovered, testo_qualitagrafica_hd, HdOut)                                      \
  X(Hover,                                                                                                        \
    BndEvt__pulsante_qualitagrafica_hd_K2Node_ComponentBoundEvent_32_OnButtonHoverEvent__DelegateSignature,       \
    pulsante_qualitagrafica_hd, OnHovered, testo_qualitagrafica_hd, HdOver)                                       \
  X(Setting,                                                                                                      \
    BndEvt__pulsante_qualitagrafica_hd_K2Node_ComponentBoundEvent_31_OnButtonClickedEvent__DelegateSignature,     \
    pulsante_qualitagrafica_hd, OnClicked,                                                                        \
    (DisplaySettings::ApplyResolution(this, DisplaySettings::HDCommand)))                                         \
  X(Hover,                                                                                                        \
    BndEvt__pulsante_qualitagrafica_halfhd_K2Node_ComponentBoundEvent_30_OnButtonHoverEvent__DelegateSignature,   \
    pulsante_qualitagrafica_halfhd, OnUnhovered, testo_qualitagrafica_halfhd, HalfHdOut)                          \
  X(Hover,                                                                                                        \
    BndEvt__pulsante_qualitagrafica_halfhd_K2Node_ComponentBoundEvent_29_OnButtonHoverEvent__DelegateSignature,   \
    pulsante_qualitagrafica_halfhd, OnHovered, testo_qualitagrafica_halfhd, HalfHdOver)                           \
  X(Setting,                                                                                                      \
    BndEvt__pulsante_qualitagrafica_halfhd_K2Node_ComponentBoundEvent_28_OnButtonClickedEvent__DelegateSignature, \
    pulsante_qualitagrafica_halfhd, OnClicked,                                                                    \
    (DisplaySettings::ApplyResolution(this, DisplaySettings::HalfHDCommand)))                                     \
  X(Hover,                                                                                                        \
    BndEvt__pulsante_qualitagrafica_fullhd_K2Node_ComponentBoundEvent_21_OnButtonHoverEvent__DelegateSignature,   \
    pulsante_qualitagrafica_fullhd, OnUnhovered, testo_qualitagrafica_fullhd, FullHdOut)                          \
  X(Hover,                                                                                                        \
    BndEvt__pulsante_qualitagrafica_fullhd_K2Node_ComponentBoundEvent_20_OnButtonHoverEvent__DelegateSignature,   \
    pulsante_qualitagrafica_fullhd, OnHovered, testo_qualitagrafica_fullhd, FullHdOver)                           \
  X(Setting,                                                                                                      \
    BndEvt__pulsante_qualitagrafica_fullhd_K2Node_ComponentBoundEvent_15_OnButtonClickedEvent__DelegateSignature, \
    pulsante_qualitagrafica_fullhd, OnClicked,                                                                    \
    (DisplaySettings::ApplyResolution(this, DisplaySettings::FullHDCommand)))

// The options button: click, unhover, hover, with the colour members of the hover handlers.
#define MENU_OPTIONS_BUTTON_EVENTS(X, OutColour, OverColour)                                      \
  X(Button,                                                                                       \
    BndEvt__Button_Opzioni_K2Node_ComponentBoundEvent_11_OnButtonClickedEvent__DelegateSignature, \
    pulsante_qualitagrafica, OnClicked)                                                           \
  X(Hover,                                                                                        \
    BndEvt__Button_Opzioni_K2Node_ComponentBoundEvent_10_OnButtonHoverEvent__DelegateSignature,   \
    pulsante_qualitagrafica, OnUnhovered, testo_qualitagrafica_accented, OutColour)               \
  X(Hover,                                                                                        \
    BndEvt__Button_Opzioni_K2Node_ComponentBoundEvent_9_OnButtonHoverEvent__DelegateSignature,    \
    pulsante_qualitagrafica, OnHovered, testo_qualitagrafica_accented, OverColour)

// Unhover and hover of the four quality buttons, each handler named after the level below its
// button's; the same colour members in both menus.
#define MENU_QUALITY_HOVER_EVENTS(X)                                                                                 \
  X(Hover,                                                                                                           \
    BndEvt__pulsante_opzioni_qualita_bassa_K2Node_ComponentBoundEvent_27_OnButtonHoverEvent__DelegateSignature,      \
    pulsante_qualitagrafica_media, OnUnhovered, testo_qualitagrafica_media, 13)                                      \
  X(Hover,                                                                                                           \
    BndEvt__pulsante_opzioni_qualita_bassa_K2Node_ComponentBoundEvent_26_OnButtonHoverEvent__DelegateSignature,      \
    pulsante_qualitagrafica_media, OnHovered, testo_qualitagrafica_media, 12)                                        \
  X(Hover,                                                                                                           \
    BndEvt__pulsante_opzioni_qualita_media_K2Node_ComponentBoundEvent_25_OnButtonHoverEvent__DelegateSignature,      \
    pulsante_qualitagrafica_alta, OnUnhovered, testo_qualitagrafica_alta, 11)                                        \
  X(Hover,                                                                                                           \
    BndEvt__pulsante_opzioni_qualita_media_K2Node_ComponentBoundEvent_24_OnButtonHoverEvent__DelegateSignature,      \
    pulsante_qualitagrafica_alta, OnHovered, testo_qualitagrafica_alta, 10)                                          \
  X(Hover,                                                                                                           \
    BndEvt__pulsante_opzioni_qualita_alta_K2Node_ComponentBoundEvent_23_OnButtonHoverEvent__DelegateSignature,       \
    pulsante_qualitagrafica_moltoalta, OnUnhovered, testo_qualitagrafica_moltoalta, 9)                               \
  X(Hover,                                                                                                           \
    BndEvt__pulsante_opzioni_qualita_alta_K2Node_ComponentBoundEvent_22_OnButtonHoverEvent__DelegateSignature,       \
    pulsante_qualitagrafica_moltoalta, OnHovered, testo_qualitagrafica_moltoalta, 8)                                 \
  X(Hover,                                                                                                           \
    BndEvt__pulsante_opzioni_qualita_cinematica_K2Node_ComponentBoundEvent_19_OnButtonHoverEvent__DelegateSignature, \
    pulsante_qualitagrafica_fotorealistica, OnUnhovered, testo_qualitagrafica_fotorealistica, 7)                     \
  X(Hover,                                                                                                           \
    BndEvt__pulsante_opzioni_qualita_cinematica_K2Node_ComponentBoundEvent_18_OnButtonHoverEvent__DelegateSignature, \
    pulsante_qualitagrafica_fotorealistica, OnHovered, testo_qualitagrafica_fotorealistica, 6)

// Clicks of the four quality buttons.
#define MENU_QUALITY_CLICK_EVENTS(X)                                                                   \
  X(Setting,                                                                                           \
    BndEvt__pulsante_bassa_K2Node_ComponentBoundEvent_17_OnButtonClickedEvent__DelegateSignature,      \
    pulsante_qualitagrafica_media, OnClicked, DisplaySettings::ApplyQualityLevel1())                   \
  X(Setting,                                                                                           \
    BndEvt__pulsante_media_K2Node_ComponentBoundEvent_16_OnButtonClickedEvent__DelegateSignature,      \
    pulsante_qualitagrafica_alta, OnClicked, DisplaySettings::ApplyQualityLevel2())                    \
  X(Setting,                                                                                           \
    BndEvt__Pulsante_cinematica_K2Node_ComponentBoundEvent_14_OnButtonClickedEvent__DelegateSignature, \
    pulsante_qualitagrafica_fotorealistica, OnClicked, DisplaySettings::ApplyQualityLevel4())          \
  X(Setting,                                                                                           \
    BndEvt__pulsante_alta_K2Node_ComponentBoundEvent_13_OnButtonClickedEvent__DelegateSignature,       \
    pulsante_qualitagrafica_moltoalta, OnClicked, DisplaySettings::ApplyQualityLevel3())

// The handlers named "tornaawindows" on the class's button Control with its Label: unhover, hover,
// click, with the colour members of the hover handlers.
#define MENU_TORNAAWINDOWS_EVENTS(X, Control, Label, OutColour, OverColour)                              \
  X(Hover,                                                                                               \
    BndEvt__pulsante_tornaawindows_K2Node_ComponentBoundEvent_5_OnButtonHoverEvent__DelegateSignature,   \
    Control, OnUnhovered, Label, OutColour)                                                              \
  X(Hover,                                                                                               \
    BndEvt__pulsante_tornaawindows_K2Node_ComponentBoundEvent_4_OnButtonHoverEvent__DelegateSignature,   \
    Control, OnHovered, Label, OverColour)                                                               \
  X(Button,                                                                                              \
    BndEvt__pulsante_tornaawindows_K2Node_ComponentBoundEvent_3_OnButtonClickedEvent__DelegateSignature, \
    Control, OnClicked)
