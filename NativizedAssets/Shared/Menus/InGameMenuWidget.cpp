#include "Shared/Menus/InGameMenuWidget.h"

#include "Engine/GameConfig.h"
#include "Engine/GameplayStatics.h"
#include "Shared/Menus/InGameMenuAnimations.h"
#include "Shared/Menus/InGameMenuTree.h"
#include "Shared/Menus/MenuHandlers.h"
#include "Shared/Runtime/EventGraph.h"
#include "Shared/Runtime/WidgetTreeData.h"
#include "UMG/Button.h"
#include "UMG/HorizontalBox.h"
#include "UMG/TextBlock.h"
#include "UMG/WidgetAnimation.h"
#include "UMG/WidgetTree.h"

namespace {

// The button events of the menu and their handlers, in binding order.
constexpr FMenuBinding Bindings[] = {
    {"pulsante_guida", "OnClicked",
     "BndEvt__MenuBUtton_K2Node_ComponentBoundEvent_0_OnButtonClickedEvent__DelegateSignature"},
    {"pulsante_tornaalmenuprincipale", "OnUnhovered",
     "BndEvt__pulsante_tornaawindows_K2Node_ComponentBoundEvent_5_OnButtonHoverEvent__"
     "DelegateSignature"},
    {"pulsante_tornaalmenuprincipale", "OnHovered",
     "BndEvt__pulsante_tornaawindows_K2Node_ComponentBoundEvent_4_OnButtonHoverEvent__"
     "DelegateSignature"},
    {"pulsante_tornaalmenuprincipale", "OnClicked",
     "BndEvt__pulsante_tornaawindows_K2Node_ComponentBoundEvent_3_OnButtonClickedEvent__"
     "DelegateSignature"},
    MENU_RESOLUTION_BINDINGS,
    MENU_QUALITY_HOVER_BINDINGS,
    MENU_QUALITY_CLICK_BINDINGS,
    {"pulsante_chiudiistruzioni", "OnUnhovered",
     "BndEvt__pulsante_chiudiguida_K2Node_ComponentBoundEvent_28_OnButtonHoverEvent__"
     "DelegateSignature"},
    {"pulsante_chiudiistruzioni", "OnHovered",
     "BndEvt__pulsante_chiudiguida_K2Node_ComponentBoundEvent_21_OnButtonHoverEvent__"
     "DelegateSignature"},
    {"pulsante_chiudiistruzioni", "OnClicked",
     "BndEvt__Button_CloseMenu_K2Node_ComponentBoundEvent_1_OnButtonClickedEvent__"
     "DelegateSignature"},
    {"pulsante_menu", "OnClicked",
     "BndEvt__Button_Home_K2Node_ComponentBoundEvent_5_OnButtonClickedEvent__DelegateSignature"},
    {"pulsante_qualitagrafica", "OnClicked",
     "BndEvt__Button_Opzioni_K2Node_ComponentBoundEvent_11_OnButtonClickedEvent__"
     "DelegateSignature"},
    {"pulsante_qualitagrafica", "OnUnhovered",
     "BndEvt__Button_Opzioni_K2Node_ComponentBoundEvent_10_OnButtonHoverEvent__DelegateSignature"},
    {"pulsante_qualitagrafica", "OnHovered",
     "BndEvt__Button_Opzioni_K2Node_ComponentBoundEvent_9_OnButtonHoverEvent__DelegateSignature"},
    {"pulsante_chiudimenu", "OnClicked",
     "BndEvt__Button_Exit_K2Node_ComponentBoundEvent_8_OnButtonClickedEvent__DelegateSignature"},
    {"pulsante_chiudimenu", "OnUnhovered",
     "BndEvt__Button_Exit_K2Node_ComponentBoundEvent_7_OnButtonHoverEvent__DelegateSignature"},
    {"pulsante_chiudimenu", "OnHovered",
     "BndEvt__Button_Exit_K2Node_ComponentBoundEvent_6_OnButtonHoverEvent__DelegateSignature"},
};

using FPanelState = std::pair<UWidget*, ESlateVisibility>;
// Sets each listed panel, in order, whatever its state was.
void SetPanels(std::initializer_list<FPanelState> States) {
  for (const auto& [Panel, Visibility] : States) SetVisibilityIfValid(Panel, Visibility);
}

constexpr ESlateVisibility Visible = ESlateVisibility::Visible;
constexpr ESlateVisibility Hidden = ESlateVisibility::Hidden;
constexpr ESlateVisibility Collapsed = ESlateVisibility::Collapsed;

}  // namespace

UInGameMenuWidget::UInGameMenuWidget() {
  InitMenuColours(*this);
  // The build flags are the deployment's: a browser build sets them in DefaultGame.ini.
  ApplyClassConfigBools(*this, {"compila per pc", "compila per web"});
}

UInGameMenuWidget::~UInGameMenuWidget() {
  DestroyMenuColours(*this);
}

void InitializeInGameMenuClass(UDynamicClass* Class, const FInGameMenuVariantRow& Row) {
  AddMenuBindings(Class, Bindings);
  const FMenuTemplates Templates = AddMenuTemplates(Class, {"OpenMenu_INST", "CloseMenu_INST"});
  if (Templates.Tree) {
    BuildWidgetTree(Class, Templates.Tree, MakeInGameMenuTree(Row), MakeInGameMenuTreeStyle(Row));
  }
  if (UWidgetAnimation* Open = Templates.Animations[0]) BuildOpenMenu(*Open);
  if (UWidgetAnimation* Close = Templates.Animations[1]) BuildCloseMenu(*Close);
}

void UInGameMenuWidget::InitializeConvertedWidget() {
  InitializeMenuFromClass(this, 2);
}

void UInGameMenuWidget::Construct() {
  if (compila_per_pc) {
    SetPanels({{pannello_istruzioni, Visible},
               {pannello_viewport01, Hidden},
               {pannello_viewport02, Hidden},
               {pannello_menu01, Hidden},
               {pannello_menu02, Hidden}});
  } else if (compila_per_web) {
    SetPanels({{pannello_istruzioni, Visible},
               {pannello_viewport01, Hidden},
               {pannello_viewport02, Hidden},
               {pannello_menu01, Hidden},
               {pannello_menu02, Collapsed},
               {pulsante_qualitagrafica, Collapsed}});
  }
}

void UInGameMenuWidget::
    BndEvt__MenuBUtton_K2Node_ComponentBoundEvent_0_OnButtonClickedEvent__DelegateSignature() {
  SetPanels({{pannello_istruzioni, Visible},
             {pannello_viewport01, Hidden},
             {pannello_viewport02, Hidden}});
}

void UInGameMenuWidget::
    BndEvt__Button_CloseMenu_K2Node_ComponentBoundEvent_1_OnButtonClickedEvent__DelegateSignature() {
  SetPanels({{pannello_istruzioni, Hidden},
             {pannello_viewport01, Visible},
             {pannello_viewport02, Visible}});
}

void UInGameMenuWidget::
    BndEvt__Button_Home_K2Node_ComponentBoundEvent_5_OnButtonClickedEvent__DelegateSignature() {
  SetPanels(
      {{pannello_menu01, Visible}, {pannello_viewport01, Hidden}, {pannello_viewport02, Hidden}});
}

void UInGameMenuWidget::
    BndEvt__Button_Opzioni_K2Node_ComponentBoundEvent_11_OnButtonClickedEvent__DelegateSignature() {
  SetPanels({{pannello_menu02, Visible}});
}

void UInGameMenuWidget::
    BndEvt__Button_Exit_K2Node_ComponentBoundEvent_8_OnButtonClickedEvent__DelegateSignature() {
  SetPanels({{pannello_menu01, Hidden},
             {pannello_menu02, Hidden},
             {pannello_viewport01, Visible},
             {pannello_viewport02, Visible}});
}

void UInGameMenuWidget::
    BndEvt__pulsante_tornaawindows_K2Node_ComponentBoundEvent_3_OnButtonClickedEvent__DelegateSignature() {
  DisplaySettings::ApplyQualityLevel4();
  GameplayStatics::OpenLevel(this, FName("avvio"), true, {});
}

DEFINE_MENU_DISPLAY_SETTINGS_HANDLERS(UInGameMenuWidget)

// Hover rows: handler, colour member number, label, hovered or not.
#define IN_GAME_MENU_HOVER_HANDLERS(X)                                                                               \
  X(BndEvt__pulsante_tornaawindows_K2Node_ComponentBoundEvent_5_OnButtonHoverEvent__DelegateSignature,               \
    21, testo_tornaalmenuprincipale, Unhovered)                                                                      \
  X(BndEvt__pulsante_tornaawindows_K2Node_ComponentBoundEvent_4_OnButtonHoverEvent__DelegateSignature,               \
    20, testo_tornaalmenuprincipale, Hovered)                                                                        \
  X(BndEvt__pulsante_qualitagrafica_hd_K2Node_ComponentBoundEvent_33_OnButtonHoverEvent__DelegateSignature,          \
    19, testo_qualitagrafica_hd, Unhovered)                                                                          \
  X(BndEvt__pulsante_qualitagrafica_hd_K2Node_ComponentBoundEvent_32_OnButtonHoverEvent__DelegateSignature,          \
    18, testo_qualitagrafica_hd, Hovered)                                                                            \
  X(BndEvt__pulsante_qualitagrafica_halfhd_K2Node_ComponentBoundEvent_30_OnButtonHoverEvent__DelegateSignature,      \
    17, testo_qualitagrafica_halfhd, Unhovered)                                                                      \
  X(BndEvt__pulsante_qualitagrafica_halfhd_K2Node_ComponentBoundEvent_29_OnButtonHoverEvent__DelegateSignature,      \
    16, testo_qualitagrafica_halfhd, Hovered)                                                                        \
  X(BndEvt__pulsante_qualitagrafica_fullhd_K2Node_ComponentBoundEvent_21_OnButtonHoverEvent__DelegateSignature,      \
    15, testo_qualitagrafica_fullhd, Unhovered)                                                                      \
  X(BndEvt__pulsante_qualitagrafica_fullhd_K2Node_ComponentBoundEvent_20_OnButtonHoverEvent__DelegateSignature,      \
    14, testo_qualitagrafica_fullhd, Hovered)                                                                        \
  X(BndEvt__pulsante_opzioni_qualita_bassa_K2Node_ComponentBoundEvent_27_OnButtonHoverEvent__DelegateSignature,      \
    13, testo_qualitagrafica_media, Unhovered)                                                                       \
  X(BndEvt__pulsante_opzioni_qualita_bassa_K2Node_ComponentBoundEvent_26_OnButtonHoverEvent__DelegateSignature,      \
    12, testo_qualitagrafica_media, Hovered)                                                                         \
  X(BndEvt__pulsante_opzioni_qualita_media_K2Node_ComponentBoundEvent_25_OnButtonHoverEvent__DelegateSignature,      \
    11, testo_qualitagrafica_alta, Unhovered)                                                                        \
  X(BndEvt__pulsante_opzioni_qualita_media_K2Node_ComponentBoundEvent_24_OnButtonHoverEvent__DelegateSignature,      \
    10, testo_qualitagrafica_alta, Hovered)                                                                          \
  X(BndEvt__pulsante_opzioni_qualita_alta_K2Node_ComponentBoundEvent_23_OnButtonHoverEvent__DelegateSignature,       \
    9, testo_qualitagrafica_moltoalta, Unhovered)                                                                    \
  X(BndEvt__pulsante_opzioni_qualita_alta_K2Node_ComponentBoundEvent_22_OnButtonHoverEvent__DelegateSignature,       \
    8, testo_qualitagrafica_moltoalta, Hovered)                                                                      \
  X(BndEvt__pulsante_opzioni_qualita_cinematica_K2Node_ComponentBoundEvent_19_OnButtonHoverEvent__DelegateSignature, \
    7, testo_qualitagrafica_fotorealistica, Unhovered)                                                               \
  X(BndEvt__pulsante_opzioni_qualita_cinematica_K2Node_ComponentBoundEvent_18_OnButtonHoverEvent__DelegateSignature, \
    6, testo_qualitagrafica_fotorealistica, Hovered)                                                                 \
  X(BndEvt__pulsante_chiudiguida_K2Node_ComponentBoundEvent_28_OnButtonHoverEvent__DelegateSignature,                \
    5, testo_chiudiistruzioni, Unhovered)                                                                            \
  X(BndEvt__pulsante_chiudiguida_K2Node_ComponentBoundEvent_21_OnButtonHoverEvent__DelegateSignature,                \
    4, testo_chiudiistruzioni, Hovered)                                                                              \
  X(BndEvt__Button_Opzioni_K2Node_ComponentBoundEvent_10_OnButtonHoverEvent__DelegateSignature, 3,                   \
    testo_qualitagrafica_accented, Unhovered)                                                                        \
  X(BndEvt__Button_Opzioni_K2Node_ComponentBoundEvent_9_OnButtonHoverEvent__DelegateSignature, 2,                    \
    testo_qualitagrafica_accented, Hovered)                                                                          \
  X(BndEvt__Button_Exit_K2Node_ComponentBoundEvent_7_OnButtonHoverEvent__DelegateSignature, 1,                       \
    testo_chiudimenu, Unhovered)                                                                                     \
  X(BndEvt__Button_Exit_K2Node_ComponentBoundEvent_6_OnButtonHoverEvent__DelegateSignature, 0,                       \
    testo_chiudimenu, Hovered)

#define DEFINE_IN_GAME_MENU_HOVER(Handler, Number, Label, Hover) \
  DEFINE_MENU_HOVER_HANDLER(UInGameMenuWidget, Handler, Number, Label, Hover)
IN_GAME_MENU_HOVER_HANDLERS(DEFINE_IN_GAME_MENU_HOVER)
