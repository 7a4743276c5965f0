/*
 * Declares the menu widget from a single event list and describes its members for reflection.
 * IN_GAME_MENU_EVENTS applies a macro X to its rows; the same list yields the method declarations,
 * the delegate bindings, the generated handlers and the reflected records. InGameMenuVariables and
 * InGameMenuRows are templates over the concrete menu class, because offsets and records are
 * stated for that class while the members and handlers sit in the base. Members, variable records
 * and the names in the widget tree have to stay in step.
 */
#pragma once
// The in-game menu that the walkthrough and the floor plan share: instructions, the "Menu" and
// "Guida" bars, the menu and the display settings, and the way back to the launch menu. Both
// menu classes declare these members and run these handlers; only their records differ.

#include "CoreUObject/ConvertedClasses.h"
#include "Shared/Menus/MenuEvents.h"
#include "Shared/Runtime/ConvertedClass.h"
#include "SlateCore/SlateColor.h"
#include "UMG/UserWidget.h"

#include "UMG/Button.h"
#include "UMG/HorizontalBox.h"
#include "UMG/TextBlock.h"
#include "UMG/WidgetAnimation.h"

// A declaration is enough, since the row is only passed by reference here.
struct FInGameMenuVariantRow;

// The events in the order of their records; bound ones in binding order.
#define IN_GAME_MENU_EVENTS(X)                                                                        \
  X(Button,                                                                                           \
    BndEvt__MenuBUtton_K2Node_ComponentBoundEvent_0_OnButtonClickedEvent__DelegateSignature,          \
    pulsante_guida, OnClicked)                                                                        \
  MENU_TORNAAWINDOWS_EVENTS(X, pulsante_tornaalmenuprincipale, testo_tornaalmenuprincipale, 21,       \
                            20)                                                                       \
  MENU_RESOLUTION_EVENTS(X, 19, 18, 17, 16, 15, 14)                                                   \
  MENU_QUALITY_HOVER_EVENTS(X)                                                                        \
  MENU_QUALITY_CLICK_EVENTS(X)                                                                        \
  X(Hover,                                                                                            \
    BndEvt__pulsante_chiudiguida_K2Node_ComponentBoundEvent_28_OnButtonHoverEvent__DelegateSignature, \
    pulsante_chiudiistruzioni, OnUnhovered, testo_chiudiistruzioni, 5)                                \
  X(Hover,                                                                                            \
    BndEvt__pulsante_chiudiguida_K2Node_ComponentBoundEvent_21_OnButtonHoverEvent__DelegateSignature, \
    pulsante_chiudiistruzioni, OnHovered, testo_chiudiistruzioni, 4)                                  \
  X(Button,                                                                                           \
    BndEvt__Button_CloseMenu_K2Node_ComponentBoundEvent_1_OnButtonClickedEvent__DelegateSignature,    \
    pulsante_chiudiistruzioni, OnClicked)                                                             \
  X(WidgetEvent, Construct)                                                                           \
  X(Button,                                                                                           \
    BndEvt__Button_Home_K2Node_ComponentBoundEvent_5_OnButtonClickedEvent__DelegateSignature,         \
    pulsante_menu, OnClicked)                                                                         \
  MENU_OPTIONS_BUTTON_EVENTS(X, 3, 2)                                                                 \
  X(Button,                                                                                           \
    BndEvt__Button_Exit_K2Node_ComponentBoundEvent_8_OnButtonClickedEvent__DelegateSignature,         \
    pulsante_chiudimenu, OnClicked)                                                                   \
  X(Hover, BndEvt__Button_Exit_K2Node_ComponentBoundEvent_7_OnButtonHoverEvent__DelegateSignature,    \
    pulsante_chiudimenu, OnUnhovered, testo_chiudimenu, 1)                                            \
  X(Hover, BndEvt__Button_Exit_K2Node_ComponentBoundEvent_6_OnButtonHoverEvent__DelegateSignature,    \
    pulsante_chiudimenu, OnHovered, testo_chiudimenu, 0)

// The panels' visibility is the menu's state; no separate field says which view is open. A usual
// path is the instructions, then the two bars, then the menu column with or without the settings
// column, and back to the bars.
class UInGameMenuWidget : public UConvertedWidget {
 public:
  // The rows number their colours 0 to 21: 20 and 21 for the back button, 14 to 19 for the
  // resolutions and 0 to 5 for the other rows that pass numbers here, which leaves 6 to 13 for the
  // quality buttons. The colour array and its records repeat this 22, so all three change
  // together.
  static constexpr int32 SlateColorMemberCount = 22;

  // Sets up the colour members, then lets the configuration override the two build flags, whose
  // defaults come from the initialisers below.
  UInGameMenuWidget();
  ~UInGameMenuWidget() override;
  // Gives this instance its widgets from the class templates, so InitializeInGameMenuClass has to
  // have run on the class.
  void InitializeConvertedWidget() override;

  // Event operations.
  IN_GAME_MENU_EVENTS(DECLARE_BOUND_EVENT)

  // The hover colour member K2Node_MakeStruct_SlateColor (Number 0) or ..._<Number> (1 to 21).
  FSlateColor& MakeStructSlateColor(int32 Number) { return MakeStructSlateColors[Number]; }

  // Slides out to -640 and then turns the switcher to index 0; its data comes from BuildCloseMenu.
  UWidgetAnimation* CloseMenu = nullptr;
  // Slides from -640 to 0 with the switcher held at index 1; its data comes from BuildOpenMenu.
  UWidgetAnimation* OpenMenu = nullptr;
  // Shown first in either build branch of Construct; its close button swaps it for the two bars.
  UHorizontalBox* pannello_istruzioni = nullptr;
  // Starts hidden; pulsante_menu opens it and pulsante_chiudimenu closes it.
  UHorizontalBox* pannello_menu01 = nullptr;
  // Starts hidden on the PC branch and collapsed on the web branch; closing the menu hides it too.
  UHorizontalBox* pannello_menu02 = nullptr;
  // Holds pulsante_menu. Construct and the click handlers show or hide it together with
  // pannello_viewport02.
  UHorizontalBox* pannello_viewport01 = nullptr;
  // Holds pulsante_guida and sits above the other bar.
  UHorizontalBox* pannello_viewport02 = nullptr;
  // Hovering uses colour 4 for its label and leaving uses colour 5.
  UButton* pulsante_chiudiistruzioni = nullptr;
  // Closes both columns at once and brings the bars back; its hover colours are 0 and 1.
  UButton* pulsante_chiudimenu = nullptr;
  // Reopens the instructions. Its label, testo_guida, exists in the tree but has no member here.
  UButton* pulsante_guida = nullptr;
  // Swaps the bars for the menu column. Its label, testo_menu, has no member here either.
  UButton* pulsante_menu = nullptr;
  // Collapsed on the web branch, so the player cannot reach the display settings through it there.
  UButton* pulsante_qualitagrafica = nullptr;
  // Seven display buttons start here, four for quality presets and three for resolutions, in
  // alphabetical order and not by level.
  UButton* pulsante_qualitagrafica_alta = nullptr;
  UButton* pulsante_qualitagrafica_fotorealistica = nullptr;
  UButton* pulsante_qualitagrafica_fullhd = nullptr;
  UButton* pulsante_qualitagrafica_halfhd = nullptr;
  UButton* pulsante_qualitagrafica_hd = nullptr;
  UButton* pulsante_qualitagrafica_media = nullptr;
  UButton* pulsante_qualitagrafica_moltoalta = nullptr;
  // Leads back to the launch level; its hover colours are 20 and 21.
  UButton* pulsante_tornaalmenuprincipale = nullptr;
  // The labels that follow are members so that the hover handlers can recolour them; each goes
  // with the button whose name has the same ending.
  UTextBlock* testo_chiudiistruzioni = nullptr;
  UTextBlock* testo_chiudimenu = nullptr;
  UTextBlock* testo_qualitagrafica_alta = nullptr;
  UTextBlock* testo_qualitagrafica_fotorealistica = nullptr;
  UTextBlock* testo_qualitagrafica_fullhd = nullptr;
  UTextBlock* testo_qualitagrafica_halfhd = nullptr;
  UTextBlock* testo_qualitagrafica_hd = nullptr;
  UTextBlock* testo_qualitagrafica_media = nullptr;
  UTextBlock* testo_qualitagrafica_moltoalta = nullptr;
  // The identifier drops the accent, but the variable record and the tree node both use the
  // accented name, and those two must match.
  UTextBlock* testo_qualitagrafica_accented = nullptr;  // "testo_qualitàgrafica"
  // The back label: "testo_tornaalmenuprincipale", "testo_tornalmenuprincipale" in the
  // floor plan's menu.
  UTextBlock* testo_tornaalmenuprincipale = nullptr;
  // Tested first in Construct, so while it is true compila_per_web has no effect there.
  bool compila_per_pc = true;             // "compila per pc"
  // Takes effect only when compila_per_pc is false, so a browser build has to set both flags.
  bool compila_per_web = false;           // "compila per web"
  // The index equals the number in the member's name, with 0 for the name that has none: index 3
  // is K2Node_MakeStruct_SlateColor_3.
  FSlateColor MakeStructSlateColors[22];  // K2Node_MakeStruct_SlateColor, _1 to _21
};

// The class-specific part of both menu classes' initializers: the 35 bindings, the widget tree
// of the variant's row and the two animations.
void InitializeInGameMenuClass(UDynamicClass* Class, const FInGameMenuVariantRow& Row);

// The variables of an in-game menu class T in declaration order; BackLabel names the back
// button's label variable.
template <typename T>
constexpr auto InGameMenuVariables(const char* BackLabel) {
  using ThisClass = T;
  using ConvertedClass::PropertyFlagSet;
  // Thirty-three records: 2 animations, 5 panels, 13 buttons, 11 labels and 2 flags. A new member
  // needs its record at the matching place.
  const std::array WidgetVariables = {
      CONVERTED_OBJECT_VARIABLE(PropertyFlagSet::Animation, CloseMenu, UWidgetAnimation),
      CONVERTED_OBJECT_VARIABLE(PropertyFlagSet::Animation, OpenMenu, UWidgetAnimation),
      CONVERTED_OBJECT_VARIABLE(PropertyFlagSet::Widget, pannello_istruzioni, UHorizontalBox),
      CONVERTED_OBJECT_VARIABLE(PropertyFlagSet::Widget, pannello_menu01, UHorizontalBox),
      CONVERTED_OBJECT_VARIABLE(PropertyFlagSet::Widget, pannello_menu02, UHorizontalBox),
      CONVERTED_OBJECT_VARIABLE(PropertyFlagSet::Widget, pannello_viewport01, UHorizontalBox),
      CONVERTED_OBJECT_VARIABLE(PropertyFlagSet::Widget, pannello_viewport02, UHorizontalBox),
      CONVERTED_OBJECT_VARIABLE(PropertyFlagSet::Widget, pulsante_chiudiistruzioni, UButton),
      CONVERTED_OBJECT_VARIABLE(PropertyFlagSet::Widget, pulsante_chiudimenu, UButton),
      CONVERTED_OBJECT_VARIABLE(PropertyFlagSet::Widget, pulsante_guida, UButton),
      CONVERTED_OBJECT_VARIABLE(PropertyFlagSet::Widget, pulsante_menu, UButton),
      CONVERTED_OBJECT_VARIABLE(PropertyFlagSet::Widget, pulsante_qualitagrafica, UButton),
      CONVERTED_OBJECT_VARIABLE(PropertyFlagSet::Widget, pulsante_qualitagrafica_alta, UButton),
      CONVERTED_OBJECT_VARIABLE(PropertyFlagSet::Widget, pulsante_qualitagrafica_fotorealistica,
                                UButton),
      CONVERTED_OBJECT_VARIABLE(PropertyFlagSet::Widget, pulsante_qualitagrafica_fullhd, UButton),
      CONVERTED_OBJECT_VARIABLE(PropertyFlagSet::Widget, pulsante_qualitagrafica_halfhd, UButton),
      CONVERTED_OBJECT_VARIABLE(PropertyFlagSet::Widget, pulsante_qualitagrafica_hd, UButton),
      CONVERTED_OBJECT_VARIABLE(PropertyFlagSet::Widget, pulsante_qualitagrafica_media, UButton),
      CONVERTED_OBJECT_VARIABLE(PropertyFlagSet::Widget, pulsante_qualitagrafica_moltoalta,
                                UButton),
      CONVERTED_OBJECT_VARIABLE(PropertyFlagSet::Widget, pulsante_tornaalmenuprincipale, UButton),
      CONVERTED_OBJECT_VARIABLE(PropertyFlagSet::Widget, testo_chiudiistruzioni, UTextBlock),
      CONVERTED_OBJECT_VARIABLE(PropertyFlagSet::Widget, testo_chiudimenu, UTextBlock),
      CONVERTED_OBJECT_VARIABLE(PropertyFlagSet::Widget, testo_qualitagrafica_alta, UTextBlock),
      CONVERTED_OBJECT_VARIABLE(PropertyFlagSet::Widget, testo_qualitagrafica_fotorealistica,
                                UTextBlock),
      CONVERTED_OBJECT_VARIABLE(PropertyFlagSet::Widget, testo_qualitagrafica_fullhd, UTextBlock),
      CONVERTED_OBJECT_VARIABLE(PropertyFlagSet::Widget, testo_qualitagrafica_halfhd, UTextBlock),
      CONVERTED_OBJECT_VARIABLE(PropertyFlagSet::Widget, testo_qualitagrafica_hd, UTextBlock),
      CONVERTED_OBJECT_VARIABLE(PropertyFlagSet::Widget, testo_qualitagrafica_media, UTextBlock),
      CONVERTED_OBJECT_VARIABLE(PropertyFlagSet::Widget, testo_qualitagrafica_moltoalta,
                                UTextBlock),
      CONVERTED_NAMED_OBJECT_VARIABLE("testo_qualitàgrafica", PropertyFlagSet::Widget,
                                      testo_qualitagrafica_accented, UTextBlock),
      CONVERTED_NAMED_OBJECT_VARIABLE(BackLabel, PropertyFlagSet::Widget,
                                      testo_tornaalmenuprincipale, UTextBlock),
      CONVERTED_BOOL_VARIABLE("compila per pc", PropertyFlagSet::Setting, compila_per_pc),
      CONVERTED_BOOL_VARIABLE("compila per web", PropertyFlagSet::Setting, compila_per_web),
  };
  using namespace ConvertedClass;
  // Lists the one colour array as 22 separate variables, each sizeof(FSlateColor) after the one
  // before, so number 3 lies three sizes past the array's start.
  return JoinRecords(WidgetVariables,
                     StructArrayRecords<22>(SlateColorMemberNames, 0, PropertyFlagSet::GraphMember,
                                            STRUCT_OFFSET(T, MakeStructSlateColors),
                                            sizeof(FSlateColor), &FSlateColor::StaticStruct));
}

// The rows that both menu classes list after their used assets (and their HUDs again).
inline constexpr CompactDependencyRow InGameMenuDependencies[] = {
    LoadLater::Overlay,
    LoadLater::WidgetSwitcher,
    LoadBefore::SlateColor,
    LoadLater::GameUserSettings,
    LoadLater::KismetMathLibrary,
    LoadLater::ESlateColorStylingMode,
    LoadBefore::TextBlock,
    LoadBefore::HorizontalBox,
    LoadBefore::Button,
    LoadLater::KismetSystemLibrary,
    LoadLater::GameplayStatics,
    LoadBefore::UserWidget,
    LoadBefore::PointerToUberGraphFrame,
    LoadBefore::WidgetAnimation,
};

// The rows that both in-game menu classes share, each under its own class.
template <typename T>
struct InGameMenuRows : ConvertedClass::DefaultRows<T> {
// Only the kind and name go into a record; the button, delegate, label and colour number fall into
// the ignored rest of the row.
#define IN_GAME_MENU_EVENT_RECORD(Kind, Name, ...) \
  BOUND_EVENT_RECORD_OF(T, UInGameMenuWidget, Kind, Name)
  // The records are filed under T although the methods belong to UInGameMenuWidget; their order is
  // the order of the rows.
  static constexpr ConvertedClass::ReflectedFunction<T, UInGameMenuWidget> Functions[] = {
      IN_GAME_MENU_EVENTS(IN_GAME_MENU_EVENT_RECORD)};
#undef IN_GAME_MENU_EVENT_RECORD
  // Uses the usual name of the back label. A menu whose label is named otherwise needs its own
  // list, made by calling InGameMenuVariables with that name.
  static constexpr auto Variables = InGameMenuVariables<T>("testo_tornaalmenuprincipale");
  // 33 members listed singly plus 22 colours; adding or removing a variable means changing this
  // number too.
  static_assert(Variables.size() == 55);
  // A reference, so the menu classes share one array instead of each holding a copy.
  static constexpr auto& OwnDependencies = InGameMenuDependencies;
};
