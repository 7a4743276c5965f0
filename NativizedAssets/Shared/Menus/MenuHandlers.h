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

// Binding rows that every menu lists in the same order: component, event, handler.
// clang-format off
#define MENU_RESOLUTION_BINDINGS \
  {"pulsante_qualitagrafica_hd", "OnUnhovered", "BndEvt__pulsante_qualitagrafica_hd_K2Node_ComponentBoundEvent_33_OnButtonHoverEvent__DelegateSignature"}, \
  {"pulsante_qualitagrafica_hd", "OnHovered", "BndEvt__pulsante_qualitagrafica_hd_K2Node_ComponentBoundEvent_32_OnButtonHoverEvent__DelegateSignature"}, \
  {"pulsante_qualitagrafica_hd", "OnClicked", "BndEvt__pulsante_qualitagrafica_hd_K2Node_ComponentBoundEvent_31_OnButtonClickedEvent__DelegateSignature"}, \
  {"pulsante_qualitagrafica_halfhd", "OnUnhovered", "BndEvt__pulsante_qualitagrafica_halfhd_K2Node_ComponentBoundEvent_30_OnButtonHoverEvent__DelegateSignature"}, \
  {"pulsante_qualitagrafica_halfhd", "OnHovered", "BndEvt__pulsante_qualitagrafica_halfhd_K2Node_ComponentBoundEvent_29_OnButtonHoverEvent__DelegateSignature"}, \
  {"pulsante_qualitagrafica_halfhd", "OnClicked", "BndEvt__pulsante_qualitagrafica_halfhd_K2Node_ComponentBoundEvent_28_OnButtonClickedEvent__DelegateSignature"}, \
  {"pulsante_qualitagrafica_fullhd", "OnUnhovered", "BndEvt__pulsante_qualitagrafica_fullhd_K2Node_ComponentBoundEvent_21_OnButtonHoverEvent__DelegateSignature"}, \
  {"pulsante_qualitagrafica_fullhd", "OnHovered", "BndEvt__pulsante_qualitagrafica_fullhd_K2Node_ComponentBoundEvent_20_OnButtonHoverEvent__DelegateSignature"}, \
  {"pulsante_qualitagrafica_fullhd", "OnClicked", "BndEvt__pulsante_qualitagrafica_fullhd_K2Node_ComponentBoundEvent_15_OnButtonClickedEvent__DelegateSignature"}
#define MENU_QUALITY_HOVER_BINDINGS \
  {"pulsante_qualitagrafica_media", "OnUnhovered", "BndEvt__pulsante_opzioni_qualita_bassa_K2Node_ComponentBoundEvent_27_OnButtonHoverEvent__DelegateSignature"}, \
  {"pulsante_qualitagrafica_media", "OnHovered", "BndEvt__pulsante_opzioni_qualita_bassa_K2Node_ComponentBoundEvent_26_OnButtonHoverEvent__DelegateSignature"}, \
  {"pulsante_qualitagrafica_alta", "OnUnhovered", "BndEvt__pulsante_opzioni_qualita_media_K2Node_ComponentBoundEvent_25_OnButtonHoverEvent__DelegateSignature"}, \
  {"pulsante_qualitagrafica_alta", "OnHovered", "BndEvt__pulsante_opzioni_qualita_media_K2Node_ComponentBoundEvent_24_OnButtonHoverEvent__DelegateSignature"}, \
  {"pulsante_qualitagrafica_moltoalta", "OnUnhovered", "BndEvt__pulsante_opzioni_qualita_alta_K2Node_ComponentBoundEvent_23_OnButtonHoverEvent__DelegateSignature"}, \
  {"pulsante_qualitagrafica_moltoalta", "OnHovered", "BndEvt__pulsante_opzioni_qualita_alta_K2Node_ComponentBoundEvent_22_OnButtonHoverEvent__DelegateSignature"}, \
  {"pulsante_qualitagrafica_fotorealistica", "OnUnhovered", "BndEvt__pulsante_opzioni_qualita_cinematica_K2Node_ComponentBoundEvent_19_OnButtonHoverEvent__DelegateSignature"}, \
  {"pulsante_qualitagrafica_fotorealistica", "OnHovered", "BndEvt__pulsante_opzioni_qualita_cinematica_K2Node_ComponentBoundEvent_18_OnButtonHoverEvent__DelegateSignature"}
#define MENU_QUALITY_CLICK_BINDINGS \
  {"pulsante_qualitagrafica_media", "OnClicked", "BndEvt__pulsante_bassa_K2Node_ComponentBoundEvent_17_OnButtonClickedEvent__DelegateSignature"}, \
  {"pulsante_qualitagrafica_alta", "OnClicked", "BndEvt__pulsante_media_K2Node_ComponentBoundEvent_16_OnButtonClickedEvent__DelegateSignature"}, \
  {"pulsante_qualitagrafica_fotorealistica", "OnClicked", "BndEvt__Pulsante_cinematica_K2Node_ComponentBoundEvent_14_OnButtonClickedEvent__DelegateSignature"}, \
  {"pulsante_qualitagrafica_moltoalta", "OnClicked", "BndEvt__pulsante_alta_K2Node_ComponentBoundEvent_13_OnButtonClickedEvent__DelegateSignature"}
// clang-format on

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

// The resolution and quality click handlers, the same in every menu class.
#define DEFINE_MENU_DISPLAY_SETTINGS_HANDLERS(TClass)                                                                  \
  void TClass::                                                                                                        \
      BndEvt__pulsante_qualitagrafica_fullhd_K2Node_ComponentBoundEvent_15_OnButtonClickedEvent__DelegateSignature() { \
    DisplaySettings::ApplyResolution(this, DisplaySettings::FullHDCommand);                                            \
  }                                                                                                                    \
  void TClass::                                                                                                        \
      BndEvt__pulsante_qualitagrafica_halfhd_K2Node_ComponentBoundEvent_28_OnButtonClickedEvent__DelegateSignature() { \
    DisplaySettings::ApplyResolution(this, DisplaySettings::HalfHDCommand);                                            \
  }                                                                                                                    \
  void TClass::                                                                                                        \
      BndEvt__pulsante_qualitagrafica_hd_K2Node_ComponentBoundEvent_31_OnButtonClickedEvent__DelegateSignature() {     \
    DisplaySettings::ApplyResolution(this, DisplaySettings::HDCommand);                                                \
  }                                                                                                                    \
  void TClass::                                                                                                        \
      BndEvt__pulsante_bassa_K2Node_ComponentBoundEvent_17_OnButtonClickedEvent__DelegateSignature() {                 \
    DisplaySettings::ApplyQualityLevel1();                                                                             \
  }                                                                                                                    \
  void TClass::                                                                                                        \
      BndEvt__pulsante_media_K2Node_ComponentBoundEvent_16_OnButtonClickedEvent__DelegateSignature() {                 \
    DisplaySettings::ApplyQualityLevel2();                                                                             \
  }                                                                                                                    \
  void TClass::                                                                                                        \
      BndEvt__pulsante_alta_K2Node_ComponentBoundEvent_13_OnButtonClickedEvent__DelegateSignature() {                  \
    DisplaySettings::ApplyQualityLevel3();                                                                             \
  }                                                                                                                    \
  void TClass::                                                                                                        \
      BndEvt__Pulsante_cinematica_K2Node_ComponentBoundEvent_14_OnButtonClickedEvent__DelegateSignature() {            \
    DisplaySettings::ApplyQualityLevel4();                                                                             \
  }

// A hover handler from its row: X(Handler, ColourNumber, LabelMember, Hovered|Unhovered).
#define DEFINE_MENU_HOVER_HANDLER(TClass, Handler, ColourNumber, Label, Hover)     \
  void TClass::Handler() {                                                         \
    ColourMenuLabel(MakeStructSlateColor(ColourNumber), Label, EMenuHover::Hover); \
  }
