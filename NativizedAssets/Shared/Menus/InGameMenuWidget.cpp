/*
 * Runs the in-game menu by switching which panels are visible. InitializeInGameMenuClass works on
 * the class: it adds the delegate bindings, the widget tree and the two animations. An instance
 * takes its widgets from those templates in InitializeConvertedWidget, and Construct chooses the
 * first view. From there the click handlers move between the instructions, the pair of bars and
 * the menu columns, while the hover and display handlers come from the event list.
 */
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

constexpr FComponentBindingRow Bindings[] = {IN_GAME_MENU_EVENTS(BOUND_EVENT_BINDING)};

using FPanelState = std::pair<UWidget*, ESlateVisibility>;
// Sets each listed panel, in order, whatever its state was.
void SetPanels(std::initializer_list<FPanelState> States) {
  // The pairs hold UWidget pointers, so boxes and buttons can share a list; an invalid widget is
  // skipped and the rest still change.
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
  AddComponentDelegateBinding(Class, Bindings);
  // The name list sets the animation order: index 0 is OpenMenu_INST and index 1 is
  // CloseMenu_INST.
  const FWidgetClassTemplates Templates =
      AddWidgetClassTemplates(Class, {"OpenMenu_INST", "CloseMenu_INST"});
  if (Templates.Tree) {
    BuildWidgetTree(Class, Templates.Tree, MakeInGameMenuTree(Row), MakeInGameMenuTreeStyle(Row));
  }
  if (UWidgetAnimation* Open = Templates.Animations[0]) BuildOpenMenu(*Open);
  if (UWidgetAnimation* Close = Templates.Animations[1]) BuildCloseMenu(*Close);
}

void UInGameMenuWidget::InitializeConvertedWidget() {
  // The 2 equals the number of animation templates that InitializeInGameMenuClass adds.
  InitializeWidgetFromClassTemplates(this, 2);
}

void UInGameMenuWidget::Construct() {
  // The PC flag is tested first and wins when both are set; with neither set no panel is touched.
  if (compila_per_pc) {
    SetPanels({{pannello_istruzioni, Visible},
               {pannello_viewport01, Hidden},
               {pannello_viewport02, Hidden},
               {pannello_menu01, Hidden},
               {pannello_menu02, Hidden}});
  } else if (compila_per_web) {
    // Collapsed gives up the widget's space, so the menu column closes up where the graphics
    // button would be.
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
  // The menu column is left as it is, so the settings open without closing it.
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
  // Level 4 replaces whatever quality the player chose, before the launch level is opened.
  DisplaySettings::ApplyQualityLevel4();
  GameplayStatics::OpenLevel(this, FName("avvio"), true, {});
}

// The handlers that the rows define: hover colouring and display settings.
#define DEFINE_IN_GAME_MENU_HANDLER(...) DEFINE_MENU_HANDLER(UInGameMenuWidget, __VA_ARGS__)
IN_GAME_MENU_EVENTS(DEFINE_IN_GAME_MENU_HANDLER)
