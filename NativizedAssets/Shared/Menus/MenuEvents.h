#pragma once
// Handler groups that the launch menu and the in-game menu both declare, each in the same order
// in both classes. X(Kind, Name) is applied to every handler of a group.

// Resolution buttons: hover, unhover and click of HD, half HD and full HD.
#define MENU_RESOLUTION_HANDLERS(X)                                                                               \
  X(Handler,                                                                                                      \
    BndEvt__pulsante_qualitagrafica_hd_K2Node_ComponentBoundEvent_33_OnButtonHoverEvent__DelegateSignature)       \
  X(Handler,                                                                                                      \
    BndEvt__pulsante_qualitagrafica_hd_K2Node_ComponentBoundEvent_32_OnButtonHoverEvent__DelegateSignature)       \
  X(Handler,                                                                                                      \
    BndEvt__pulsante_qualitagrafica_hd_K2Node_ComponentBoundEvent_31_OnButtonClickedEvent__DelegateSignature)     \
  X(Handler,                                                                                                      \
    BndEvt__pulsante_qualitagrafica_halfhd_K2Node_ComponentBoundEvent_30_OnButtonHoverEvent__DelegateSignature)   \
  X(Handler,                                                                                                      \
    BndEvt__pulsante_qualitagrafica_halfhd_K2Node_ComponentBoundEvent_29_OnButtonHoverEvent__DelegateSignature)   \
  X(Handler,                                                                                                      \
    BndEvt__pulsante_qualitagrafica_halfhd_K2Node_ComponentBoundEvent_28_OnButtonClickedEvent__DelegateSignature) \
  X(Handler,                                                                                                      \
    BndEvt__pulsante_qualitagrafica_fullhd_K2Node_ComponentBoundEvent_21_OnButtonHoverEvent__DelegateSignature)   \
  X(Handler,                                                                                                      \
    BndEvt__pulsante_qualitagrafica_fullhd_K2Node_ComponentBoundEvent_20_OnButtonHoverEvent__DelegateSignature)   \
  X(Handler,                                                                                                      \
    BndEvt__pulsante_qualitagrafica_fullhd_K2Node_ComponentBoundEvent_15_OnButtonClickedEvent__DelegateSignature)

// The options button: click, hover, unhover.
#define MENU_OPTIONS_BUTTON_HANDLERS(X)                                                           \
  X(Handler,                                                                                      \
    BndEvt__Button_Opzioni_K2Node_ComponentBoundEvent_11_OnButtonClickedEvent__DelegateSignature) \
  X(Handler,                                                                                      \
    BndEvt__Button_Opzioni_K2Node_ComponentBoundEvent_10_OnButtonHoverEvent__DelegateSignature)   \
  X(Handler,                                                                                      \
    BndEvt__Button_Opzioni_K2Node_ComponentBoundEvent_9_OnButtonHoverEvent__DelegateSignature)

// Hover and unhover of the four quality buttons.
#define MENU_QUALITY_HOVER_HANDLERS(X)                                                                               \
  X(Handler,                                                                                                         \
    BndEvt__pulsante_opzioni_qualita_bassa_K2Node_ComponentBoundEvent_27_OnButtonHoverEvent__DelegateSignature)      \
  X(Handler,                                                                                                         \
    BndEvt__pulsante_opzioni_qualita_bassa_K2Node_ComponentBoundEvent_26_OnButtonHoverEvent__DelegateSignature)      \
  X(Handler,                                                                                                         \
    BndEvt__pulsante_opzioni_qualita_media_K2Node_ComponentBoundEvent_25_OnButtonHoverEvent__DelegateSignature)      \
  X(Handler,                                                                                                         \
    BndEvt__pulsante_opzioni_qualita_media_K2Node_ComponentBoundEvent_24_OnButtonHoverEvent__DelegateSignature)      \
  X(Handler,                                                                                                         \
    BndEvt__pulsante_opzioni_qualita_alta_K2Node_ComponentBoundEvent_23_OnButtonHoverEvent__DelegateSignature)       \
  X(Handler,                                                                                                         \
    BndEvt__pulsante_opzioni_qualita_alta_K2Node_ComponentBoundEvent_22_OnButtonHoverEvent__DelegateSignature)       \
  X(Handler,                                                                                                         \
    BndEvt__pulsante_opzioni_qualita_cinematica_K2Node_ComponentBoundEvent_19_OnButtonHoverEvent__DelegateSignature) \
  X(Handler,                                                                                                         \
    BndEvt__pulsante_opzioni_qualita_cinematica_K2Node_ComponentBoundEvent_18_OnButtonHoverEvent__DelegateSignature)

// Clicks of the four quality buttons.
#define MENU_QUALITY_CLICK_HANDLERS(X)                                                                 \
  X(Handler,                                                                                           \
    BndEvt__pulsante_bassa_K2Node_ComponentBoundEvent_17_OnButtonClickedEvent__DelegateSignature)      \
  X(Handler,                                                                                           \
    BndEvt__pulsante_media_K2Node_ComponentBoundEvent_16_OnButtonClickedEvent__DelegateSignature)      \
  X(Handler,                                                                                           \
    BndEvt__Pulsante_cinematica_K2Node_ComponentBoundEvent_14_OnButtonClickedEvent__DelegateSignature) \
  X(Handler,                                                                                           \
    BndEvt__pulsante_alta_K2Node_ComponentBoundEvent_13_OnButtonClickedEvent__DelegateSignature)

// The button named "tornaawindows": hover, unhover, click.
#define MENU_TORNAAWINDOWS_HANDLERS(X)                                                                 \
  X(Handler,                                                                                           \
    BndEvt__pulsante_tornaawindows_K2Node_ComponentBoundEvent_5_OnButtonHoverEvent__DelegateSignature) \
  X(Handler,                                                                                           \
    BndEvt__pulsante_tornaawindows_K2Node_ComponentBoundEvent_4_OnButtonHoverEvent__DelegateSignature) \
  X(Handler,                                                                                           \
    BndEvt__pulsante_tornaawindows_K2Node_ComponentBoundEvent_3_OnButtonClickedEvent__DelegateSignature)
