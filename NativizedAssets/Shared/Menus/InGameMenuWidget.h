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

struct FInGameMenuVariantRow;

// The reflected events in the order of their event operations.
#define IN_GAME_MENU_EVENTS(X)                                                                        \
  X(Handler,                                                                                          \
    BndEvt__MenuBUtton_K2Node_ComponentBoundEvent_0_OnButtonClickedEvent__DelegateSignature)          \
  MENU_TORNAAWINDOWS_HANDLERS(X)                                                                      \
  MENU_RESOLUTION_HANDLERS(X)                                                                         \
  MENU_QUALITY_HOVER_HANDLERS(X)                                                                      \
  MENU_QUALITY_CLICK_HANDLERS(X)                                                                      \
  X(Handler,                                                                                          \
    BndEvt__pulsante_chiudiguida_K2Node_ComponentBoundEvent_28_OnButtonHoverEvent__DelegateSignature) \
  X(Handler,                                                                                          \
    BndEvt__pulsante_chiudiguida_K2Node_ComponentBoundEvent_21_OnButtonHoverEvent__DelegateSignature) \
  X(Handler,                                                                                          \
    BndEvt__Button_CloseMenu_K2Node_ComponentBoundEvent_1_OnButtonClickedEvent__DelegateSignature)    \
  X(WidgetEvent, Construct)                                                                           \
  X(Handler,                                                                                          \
    BndEvt__Button_Home_K2Node_ComponentBoundEvent_5_OnButtonClickedEvent__DelegateSignature)         \
  MENU_OPTIONS_BUTTON_HANDLERS(X)                                                                     \
  X(Handler,                                                                                          \
    BndEvt__Button_Exit_K2Node_ComponentBoundEvent_8_OnButtonClickedEvent__DelegateSignature)         \
  X(Handler,                                                                                          \
    BndEvt__Button_Exit_K2Node_ComponentBoundEvent_7_OnButtonHoverEvent__DelegateSignature)           \
  X(Handler, BndEvt__Button_Exit_K2Node_ComponentBoundEvent_6_OnButtonHoverEvent__DelegateSignature)

class UInGameMenuWidget : public UConvertedWidget {
 public:
  static constexpr int32 SlateColorMemberCount = 22;

  UInGameMenuWidget();
  ~UInGameMenuWidget() override;
  void InitializeConvertedWidget() override;

  // Event operations.
  IN_GAME_MENU_EVENTS(DECLARE_EVENT_OPERATION)

  // The hover colour member K2Node_MakeStruct_SlateColor (Number 0) or ..._<Number> (1 to 21).
  FSlateColor& MakeStructSlateColor(int32 Number) { return MakeStructSlateColors[Number]; }

  UWidgetAnimation* CloseMenu = nullptr;
  UWidgetAnimation* OpenMenu = nullptr;
  UHorizontalBox* pannello_istruzioni = nullptr;
  UHorizontalBox* pannello_menu01 = nullptr;
  UHorizontalBox* pannello_menu02 = nullptr;
  UHorizontalBox* pannello_viewport01 = nullptr;
  UHorizontalBox* pannello_viewport02 = nullptr;
  UButton* pulsante_chiudiistruzioni = nullptr;
  UButton* pulsante_chiudimenu = nullptr;
  UButton* pulsante_guida = nullptr;
  UButton* pulsante_menu = nullptr;
  UButton* pulsante_qualitagrafica = nullptr;
  UButton* pulsante_qualitagrafica_alta = nullptr;
  UButton* pulsante_qualitagrafica_fotorealistica = nullptr;
  UButton* pulsante_qualitagrafica_fullhd = nullptr;
  UButton* pulsante_qualitagrafica_halfhd = nullptr;
  UButton* pulsante_qualitagrafica_hd = nullptr;
  UButton* pulsante_qualitagrafica_media = nullptr;
  UButton* pulsante_qualitagrafica_moltoalta = nullptr;
  UButton* pulsante_tornaalmenuprincipale = nullptr;
  UTextBlock* testo_chiudiistruzioni = nullptr;
  UTextBlock* testo_chiudimenu = nullptr;
  UTextBlock* testo_qualitagrafica_alta = nullptr;
  UTextBlock* testo_qualitagrafica_fotorealistica = nullptr;
  UTextBlock* testo_qualitagrafica_fullhd = nullptr;
  UTextBlock* testo_qualitagrafica_halfhd = nullptr;
  UTextBlock* testo_qualitagrafica_hd = nullptr;
  UTextBlock* testo_qualitagrafica_media = nullptr;
  UTextBlock* testo_qualitagrafica_moltoalta = nullptr;
  UTextBlock* testo_qualitagrafica_accented = nullptr;  // "testo_qualitàgrafica"
  // The back label: "testo_tornaalmenuprincipale", "testo_tornalmenuprincipale" in the
  // floor plan's menu.
  UTextBlock* testo_tornaalmenuprincipale = nullptr;
  bool compila_per_pc = true;             // "compila per pc"
  bool compila_per_web = false;           // "compila per web"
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
  return JoinRecords(WidgetVariables,
                     StructArrayRecords<22>(SlateColorMemberNames, 0, PropertyFlagSet::GraphMember,
                                            STRUCT_OFFSET(T, MakeStructSlateColors),
                                            sizeof(FSlateColor), &FSlateColor::StaticStruct));
}

// The rows that both in-game menu classes share, each under its own class.
template <typename T>
struct InGameMenuRows : ConvertedClass::DefaultRows<T> {
#define IN_GAME_MENU_EVENT(Kind, Name)                                                    \
  ConvertedClass::Event<T, UInGameMenuWidget>(#Name, ConvertedClass::EFunctionKind::Kind, \
                                              &UInGameMenuWidget::Name),
  static constexpr ConvertedClass::ReflectedFunction<T, UInGameMenuWidget> Functions[] = {
      IN_GAME_MENU_EVENTS(IN_GAME_MENU_EVENT)};
#undef IN_GAME_MENU_EVENT
  static constexpr auto Variables = InGameMenuVariables<T>("testo_tornaalmenuprincipale");
  static_assert(Variables.size() == 55);
  // Entries that ListClassDependencies appends after the variant's used assets.
  static constexpr CompactDependencyRow OwnDependencies[] = {
      {111, 0x02},  // Overlay
      {112, 0x02},  // WidgetSwitcher
      {27, 0x01},   // SlateColor
      {28, 0x02},   // GameUserSettings
      {16, 0x02},   // KismetMathLibrary
      {36, 0x02},   // ESlateColorStylingMode
      {37, 0x01},   // TextBlock
      {32, 0x01},   // HorizontalBox
      {33, 0x01},   // Button
      {18, 0x02},   // KismetSystemLibrary
      {31, 0x02},   // GameplayStatics
      {1, 0x01},    // UserWidget
      {38, 0x01},   // PointerToUberGraphFrame
      {34, 0x01},   // WidgetAnimation
  };
};
