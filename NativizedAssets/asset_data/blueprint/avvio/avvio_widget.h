/*
 * Declares the launch menu widget together with the single event list from which its declarations,
 * records, bindings and handlers are generated. Widgets from the tree are held in members of
 * matching names, while the remaining members keep what the graph needs between states. The
 * used-asset rows are positional: the tree refers to them by index, so immagine01 must stay at 0
 * and data_immagine05 at 5, and a new asset belongs at the end.
 */
#pragma once
// The launch menu: intro fade, room choice, display settings and quit.

#include "Shared/Menus/MenuEvents.h"
#include "Shared/Runtime/ConvertedClass.h"
#include "SlateCore/SlateColor.h"

// Forward declarations are enough because the members are plain pointers; code that uses the
// widgets includes the UMG headers itself.
class UButton;
class UHorizontalBox;
class UTextBlock;
class UUMGSequencePlayer;
class UWidgetAnimation;
class UWidgetAnimationPlayCallbackProxy;

// The events in the order of their records; bound ones in binding order.
#define AVVIO_WIDGET_EVENTS(X)                                                                              \
  X(WidgetEvent, Construct)                                                                                 \
  X(Button,                                                                                                 \
    BndEvt__Button_StartExperience_K2Node_ComponentBoundEvent_0_OnButtonClickedEvent__DelegateSignature,    \
    pulsante_avviaesperienza01, OnClicked)                                                                  \
  MENU_RESOLUTION_EVENTS(X, 21, 20, 19, 18, 17, 16)                                                         \
  X(Hover,                                                                                                  \
    BndEvt__pulsante_avviaplanimetria_K2Node_ComponentBoundEvent_8_OnButtonHoverEvent__DelegateSignature,   \
    pulsante_avviaesperienza02, OnUnhovered, testo_avviaesperienza02, 3)                                    \
  X(Hover,                                                                                                  \
    BndEvt__pulsante_avviaplanimetria_K2Node_ComponentBoundEvent_7_OnButtonHoverEvent__DelegateSignature,   \
    pulsante_avviaesperienza02, OnHovered, testo_avviaesperienza02, 2)                                      \
  X(Button,                                                                                                 \
    BndEvt__pulsante_avviaplanimetria_K2Node_ComponentBoundEvent_6_OnButtonClickedEvent__DelegateSignature, \
    pulsante_avviaesperienza02, OnClicked)                                                                  \
  X(Hover,                                                                                                  \
    BndEvt__Button_StartExperience_K2Node_ComponentBoundEvent_1_OnButtonHoverEvent__DelegateSignature,      \
    pulsante_avviaesperienza01, OnHovered, testo_avviaesperienza01, 4)                                      \
  MENU_OPTIONS_BUTTON_EVENTS(X, 15, 14)                                                                     \
  MENU_QUALITY_HOVER_EVENTS(X)                                                                              \
  X(Hover,                                                                                                  \
    BndEvt__Button_StartExperience_K2Node_ComponentBoundEvent_2_OnButtonHoverEvent__DelegateSignature,      \
    pulsante_avviaesperienza01, OnUnhovered, testo_avviaesperienza01, 5)                                    \
  MENU_QUALITY_CLICK_EVENTS(X)                                                                              \
  MENU_TORNAAWINDOWS_EVENTS(X, pulsante_chiudiprogramma_desktop, testo_chiudiprogramma_desktop, 1,          \
                            0)                                                                              \
  X(Callable, Finished_DB24A4FC44DDD594F4CEC3AC9C328F62)

// The menu's dependency rows, which the launch HUD lists again after its own.
inline constexpr CompactDependencyRow AvvioWidgetUsedAssets[] = {
    LoadLater::immagine01,     LoadLater::immagine02, LoadLater::AvenirNextLTPro,
    LoadLater::MouseClick_Cue, LoadLater::immagine03, LoadLater::data_immagine05,
};
inline constexpr CompactDependencyRow AvvioWidgetDependencies[] = {
    LoadBefore::Image,
    LoadLater::WidgetAnimationResult__DelegateSignature,
    LoadLater::PlayerController,
    LoadBefore::SlateColor,
    LoadLater::GameUserSettings,
    LoadLater::UMGSequencePlayer,
    LoadLater::WidgetAnimationPlayCallbackProxy,
    LoadLater::GameplayStatics,
    LoadLater::KismetSystemLibrary,
    LoadBefore::HorizontalBox,
    LoadBefore::Button,
    LoadBefore::WidgetAnimation,
    LoadLater::LatentActionInfo,
    LoadLater::KismetMathLibrary,
    LoadLater::ESlateColorStylingMode,
    LoadBefore::TextBlock,
    LoadBefore::UserWidget,
    LoadBefore::PointerToUberGraphFrame,
};

// The constructor sets up the delegate, the colours and the build flags; InitializeConvertedWidget
// then sets the instance up from the class templates, and Construct hides the panels and starts
// the intro. Construct relies on the flags already being set. The widget pointers start as null,
// and the code that changes visibility goes through a helper that checks them.
class avvio_widget_C : public UConvertedWidget {
  CONVERTED_CLASS_BODY(avvio_widget_C, UConvertedWidget)
 public:
  avvio_widget_C();
  ~avvio_widget_C() override;
  void InitializeConvertedWidget() override;

  // Event operations.
  AVVIO_WIDGET_EVENTS(DECLARE_BOUND_EVENT)

  // Graph functions, entered at a state by the event operations and by latent resumes.
  void ExecuteUbergraph_avvio_widget_2(int32 bpp__EntryPoint__pf);
  // Accepts the twin room's states: 108 for a click and 10 for the resume after the delay.
  void ExecuteUbergraph_avvio_widget_13(int32 bpp__EntryPoint__pf);

  // 16 colours in the first array plus 6 in the second.
  static constexpr int32 SlateColorMemberCount = 22;
  // The hover colour member K2Node_MakeStruct_SlateColor (Number 0) or ..._<Number> (1 to 21).
  FSlateColor& MakeStructSlateColor(int32 Number) {
    // Joins the two arrays into one numbering: 15 gives the last entry of the first, 16 gives
    // entry 0 of the second and 21 its entry 5. The range is not checked, so callers must pass 0
    // to 21.
    return Number < 16 ? MakeStructSlateColors[Number] : MakeStructSlateColorsFrom16[Number - 16];
  }

  // The fade played by Construct; its class template is named dissolvenza_INST.
  UWidgetAnimation* dissolvenza = nullptr;
  // Loading screen, hidden at start and shown by either room button before its delay.
  UHorizontalBox* pannello_caricamento = nullptr;
  // Splash panel; Construct leaves it visible and the fade takes its picture to zero opacity.
  UHorizontalBox* pannello_intro = nullptr;
  // Menu background, revealed together with the main column when the intro ends.
  UHorizontalBox* pannello_menu00 = nullptr;
  UHorizontalBox* pannello_menu01 = nullptr;
  // Shown by the options click on PC and collapsed in the web build.
  UHorizontalBox* pannello_menu02 = nullptr;
  // Opens level navigazione01 through graph function 2.
  UButton* pulsante_avviaesperienza01 = nullptr;
  // Opens level navigazione02 through graph function 13.
  UButton* pulsante_avviaesperienza02 = nullptr;
  // Quits the program; collapsed in the web build.
  UButton* pulsante_chiudiprogramma_desktop = nullptr;
  // Takes the quit button's place on the web, where its text says to press ESC; collapsed on PC.
  UButton* pulsante_chiudiprogramma_web = nullptr;
  UButton* pulsante_qualitagrafica = nullptr;
  UButton* pulsante_qualitagrafica_alta = nullptr;
  UButton* pulsante_qualitagrafica_fotorealistica = nullptr;
  UButton* pulsante_qualitagrafica_fullhd = nullptr;
  UButton* pulsante_qualitagrafica_halfhd = nullptr;
  UButton* pulsante_qualitagrafica_hd = nullptr;
  UButton* pulsante_qualitagrafica_media = nullptr;
  UButton* pulsante_qualitagrafica_moltoalta = nullptr;
  UTextBlock* testo_avviaesperienza01 = nullptr;
  UTextBlock* testo_avviaesperienza02 = nullptr;
  UTextBlock* testo_chiudiprogramma_desktop = nullptr;
  UTextBlock* testo_chiudiprogramma_web = nullptr;
  UTextBlock* testo_qualitagrafica_alta = nullptr;
  UTextBlock* testo_qualitagrafica_fotorealistica = nullptr;
  UTextBlock* testo_qualitagrafica_fullhd = nullptr;
  UTextBlock* testo_qualitagrafica_halfhd = nullptr;
  UTextBlock* testo_qualitagrafica_hd = nullptr;
  UTextBlock* testo_qualitagrafica_media = nullptr;
  UTextBlock* testo_qualitagrafica_moltoalta = nullptr;
  // The member is spelt without the accent, so its record passes the widget's real name explicitly
  // instead of deriving it from the member.
  UTextBlock* testo_qualitagrafica_accented = nullptr;  // "testo_qualitàgrafica"
  // Tested before the web flag, so a web build has to turn this off as well as turning the other
  // on.
  bool compila_per_pc = true;                           // "compila per pc"
  bool compila_per_web = false;                         // "compila per web"
  // Bound to the Finished handler in Construct's state 9, and left unbound when the intro cannot
  // play.
  FScriptDelegate K2Node_CreateDelegate_OutputDelegate;
  // Hover colours 0 to 15; use MakeStructSlateColor rather than indexing directly.
  FSlateColor MakeStructSlateColors[16];  // K2Node_MakeStruct_SlateColor, _1 to _15
  UUMGSequencePlayer* CallFunc_CreatePlayAnimationProxyObject_Result = nullptr;
  // Source of the Finished event that reveals the menu.
  UWidgetAnimationPlayCallbackProxy* CallFunc_CreatePlayAnimationProxyObject_ReturnValue = nullptr;
  // Holds the check of the proxy alone, not whether the animation has a scene to play.
  bool CallFunc_IsValid_ReturnValue = false;
  // Kept apart from the first array because the proxy variables sit between the two in the record
  // order.
  FSlateColor MakeStructSlateColorsFrom16[6];  // K2Node_MakeStruct_SlateColor_16 to _21
};
