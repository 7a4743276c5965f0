#include "asset_data/blueprint/navigazione/navigazione_widget.h"

#include "UMG/Button.h"
#include "UMG/HorizontalBox.h"
#include "UMG/TextBlock.h"
#include "UMG/WidgetAnimation.h"

namespace {
using namespace ConvertedClass;
using ThisClass = navigazione_widget_C;
using PropertyFlagSet::Animation;
using PropertyFlagSet::GraphMember;
using PropertyFlagSet::Setting;
using PropertyFlagSet::Widget;

constexpr ReflectedFunction<ThisClass> Functions[] = {NAVIGAZIONE_WIDGET_EVENTS(CONVERTED_EVENT)};
constexpr auto FunctionList = MakeFunctionList<Functions>();
constexpr auto NativeFunctions = MakeNativeFunctionTable<Functions>();

constexpr std::array WidgetVariables = {
    CONVERTED_OBJECT_VARIABLE(Animation, CloseMenu, UWidgetAnimation),
    CONVERTED_OBJECT_VARIABLE(Animation, OpenMenu, UWidgetAnimation),
    CONVERTED_OBJECT_VARIABLE(Widget, pannello_istruzioni, UHorizontalBox),
    CONVERTED_OBJECT_VARIABLE(Widget, pannello_menu01, UHorizontalBox),
    CONVERTED_OBJECT_VARIABLE(Widget, pannello_menu02, UHorizontalBox),
    CONVERTED_OBJECT_VARIABLE(Widget, pannello_viewport01, UHorizontalBox),
    CONVERTED_OBJECT_VARIABLE(Widget, pannello_viewport02, UHorizontalBox),
    CONVERTED_OBJECT_VARIABLE(Widget, pulsante_chiudiistruzioni, UButton),
    CONVERTED_OBJECT_VARIABLE(Widget, pulsante_chiudimenu, UButton),
    CONVERTED_OBJECT_VARIABLE(Widget, pulsante_guida, UButton),
    CONVERTED_OBJECT_VARIABLE(Widget, pulsante_menu, UButton),
    CONVERTED_OBJECT_VARIABLE(Widget, pulsante_qualitagrafica, UButton),
    CONVERTED_OBJECT_VARIABLE(Widget, pulsante_qualitagrafica_alta, UButton),
    CONVERTED_OBJECT_VARIABLE(Widget, pulsante_qualitagrafica_fotorealistica, UButton),
    CONVERTED_OBJECT_VARIABLE(Widget, pulsante_qualitagrafica_fullhd, UButton),
    CONVERTED_OBJECT_VARIABLE(Widget, pulsante_qualitagrafica_halfhd, UButton),
    CONVERTED_OBJECT_VARIABLE(Widget, pulsante_qualitagrafica_hd, UButton),
    CONVERTED_OBJECT_VARIABLE(Widget, pulsante_qualitagrafica_media, UButton),
    CONVERTED_OBJECT_VARIABLE(Widget, pulsante_qualitagrafica_moltoalta, UButton),
    CONVERTED_OBJECT_VARIABLE(Widget, pulsante_tornaalmenuprincipale, UButton),
    CONVERTED_OBJECT_VARIABLE(Widget, testo_chiudiistruzioni, UTextBlock),
    CONVERTED_OBJECT_VARIABLE(Widget, testo_chiudimenu, UTextBlock),
    CONVERTED_OBJECT_VARIABLE(Widget, testo_qualitagrafica_alta, UTextBlock),
    CONVERTED_OBJECT_VARIABLE(Widget, testo_qualitagrafica_fotorealistica, UTextBlock),
    CONVERTED_OBJECT_VARIABLE(Widget, testo_qualitagrafica_fullhd, UTextBlock),
    CONVERTED_OBJECT_VARIABLE(Widget, testo_qualitagrafica_halfhd, UTextBlock),
    CONVERTED_OBJECT_VARIABLE(Widget, testo_qualitagrafica_hd, UTextBlock),
    CONVERTED_OBJECT_VARIABLE(Widget, testo_qualitagrafica_media, UTextBlock),
    CONVERTED_OBJECT_VARIABLE(Widget, testo_qualitagrafica_moltoalta, UTextBlock),
    CONVERTED_NAMED_OBJECT_VARIABLE("testo_qualitàgrafica", Widget, testo_qualitagrafica_accented,
                                    UTextBlock),
    CONVERTED_OBJECT_VARIABLE(Widget, testo_tornaalmenuprincipale, UTextBlock),
    CONVERTED_BOOL_VARIABLE("compila per pc", Setting, compila_per_pc),
    CONVERTED_BOOL_VARIABLE("compila per web", Setting, compila_per_web),
};
constexpr auto Variables = JoinRecords(
    WidgetVariables, StructArrayRecords<22>(SlateColorMemberNames, 0, GraphMember,
                                            STRUCT_OFFSET(ThisClass, MakeStructSlateColors),
                                            sizeof(FSlateColor), &FSlateColor::StaticStruct));
static_assert(Variables.size() == 55);
constexpr auto PropertyList = ReversedRecordList(Variables);

constexpr ClassParameterBlock ClassParams =
    MakeClassParameterBlock<ThisClass>(FunctionList, PropertyList);
}  // namespace

constinit const ConvertedClassDescriptor navigazione_widget_C::Descriptor =
    MakeDescriptor<ThisClass>("/Game/asset_data/blueprint/navigazione/navigazione_widget",
                              "navigazione_widget_C", ClassParams, NativeFunctions);

navigazione_widget_C::navigazione_widget_C() {
  bHasScriptImplementedTick = false;
  bHasScriptImplementedPaint = false;
}

void navigazione_widget_C::ListDirectlyUsedAssets(TArray<ClassDependencyEntry>& List) {
  AppendDependencies(List, NavigazioneWidgetUsedAssets);
}

void navigazione_widget_C::ListClassDependencies(TArray<ClassDependencyEntry>& List) {
  ListDirectlyUsedAssets(List);
  AppendDependencies(List, NavigazioneWidgetOwnDependencies);
}

void navigazione_widget_C::InitializeDynamicClass(UDynamicClass* Class) {
  ConvertedClass::InitializeDynamicClass(Class, &ListDirectlyUsedAssets);
}

void navigazione_widget_C::
    BndEvt__MenuBUtton_K2Node_ComponentBoundEvent_0_OnButtonClickedEvent__DelegateSignature() {}
void navigazione_widget_C::
    BndEvt__pulsante_tornaawindows_K2Node_ComponentBoundEvent_5_OnButtonHoverEvent__DelegateSignature() {
}
void navigazione_widget_C::
    BndEvt__pulsante_tornaawindows_K2Node_ComponentBoundEvent_4_OnButtonHoverEvent__DelegateSignature() {
}
void navigazione_widget_C::
    BndEvt__pulsante_tornaawindows_K2Node_ComponentBoundEvent_3_OnButtonClickedEvent__DelegateSignature() {
}
void navigazione_widget_C::
    BndEvt__pulsante_qualitagrafica_hd_K2Node_ComponentBoundEvent_33_OnButtonHoverEvent__DelegateSignature() {
}
void navigazione_widget_C::
    BndEvt__pulsante_qualitagrafica_hd_K2Node_ComponentBoundEvent_32_OnButtonHoverEvent__DelegateSignature() {
}
void navigazione_widget_C::
    BndEvt__pulsante_qualitagrafica_hd_K2Node_ComponentBoundEvent_31_OnButtonClickedEvent__DelegateSignature() {
}
void navigazione_widget_C::
    BndEvt__pulsante_qualitagrafica_halfhd_K2Node_ComponentBoundEvent_30_OnButtonHoverEvent__DelegateSignature() {
}
void navigazione_widget_C::
    BndEvt__pulsante_qualitagrafica_halfhd_K2Node_ComponentBoundEvent_29_OnButtonHoverEvent__DelegateSignature() {
}
void navigazione_widget_C::
    BndEvt__pulsante_qualitagrafica_halfhd_K2Node_ComponentBoundEvent_28_OnButtonClickedEvent__DelegateSignature() {
}
void navigazione_widget_C::
    BndEvt__pulsante_qualitagrafica_fullhd_K2Node_ComponentBoundEvent_21_OnButtonHoverEvent__DelegateSignature() {
}
void navigazione_widget_C::
    BndEvt__pulsante_qualitagrafica_fullhd_K2Node_ComponentBoundEvent_20_OnButtonHoverEvent__DelegateSignature() {
}
void navigazione_widget_C::
    BndEvt__pulsante_qualitagrafica_fullhd_K2Node_ComponentBoundEvent_15_OnButtonClickedEvent__DelegateSignature() {
}
void navigazione_widget_C::
    BndEvt__pulsante_opzioni_qualita_bassa_K2Node_ComponentBoundEvent_27_OnButtonHoverEvent__DelegateSignature() {
}
void navigazione_widget_C::
    BndEvt__pulsante_opzioni_qualita_bassa_K2Node_ComponentBoundEvent_26_OnButtonHoverEvent__DelegateSignature() {
}
void navigazione_widget_C::
    BndEvt__pulsante_opzioni_qualita_media_K2Node_ComponentBoundEvent_25_OnButtonHoverEvent__DelegateSignature() {
}
void navigazione_widget_C::
    BndEvt__pulsante_opzioni_qualita_media_K2Node_ComponentBoundEvent_24_OnButtonHoverEvent__DelegateSignature() {
}
void navigazione_widget_C::
    BndEvt__pulsante_opzioni_qualita_alta_K2Node_ComponentBoundEvent_23_OnButtonHoverEvent__DelegateSignature() {
}
void navigazione_widget_C::
    BndEvt__pulsante_opzioni_qualita_alta_K2Node_ComponentBoundEvent_22_OnButtonHoverEvent__DelegateSignature() {
}
void navigazione_widget_C::
    BndEvt__pulsante_opzioni_qualita_cinematica_K2Node_ComponentBoundEvent_19_OnButtonHoverEvent__DelegateSignature() {
}
void navigazione_widget_C::
    BndEvt__pulsante_opzioni_qualita_cinematica_K2Node_ComponentBoundEvent_18_OnButtonHoverEvent__DelegateSignature() {
}
void navigazione_widget_C::
    BndEvt__pulsante_bassa_K2Node_ComponentBoundEvent_17_OnButtonClickedEvent__DelegateSignature() {
}
void navigazione_widget_C::
    BndEvt__pulsante_media_K2Node_ComponentBoundEvent_16_OnButtonClickedEvent__DelegateSignature() {
}
void navigazione_widget_C::
    BndEvt__Pulsante_cinematica_K2Node_ComponentBoundEvent_14_OnButtonClickedEvent__DelegateSignature() {
}
void navigazione_widget_C::
    BndEvt__pulsante_alta_K2Node_ComponentBoundEvent_13_OnButtonClickedEvent__DelegateSignature() {}
void navigazione_widget_C::
    BndEvt__pulsante_chiudiguida_K2Node_ComponentBoundEvent_28_OnButtonHoverEvent__DelegateSignature() {
}
void navigazione_widget_C::
    BndEvt__pulsante_chiudiguida_K2Node_ComponentBoundEvent_21_OnButtonHoverEvent__DelegateSignature() {
}
void navigazione_widget_C::
    BndEvt__Button_CloseMenu_K2Node_ComponentBoundEvent_1_OnButtonClickedEvent__DelegateSignature() {
}
void navigazione_widget_C::Construct() {}
void navigazione_widget_C::
    BndEvt__Button_Home_K2Node_ComponentBoundEvent_5_OnButtonClickedEvent__DelegateSignature() {}
void navigazione_widget_C::
    BndEvt__Button_Opzioni_K2Node_ComponentBoundEvent_11_OnButtonClickedEvent__DelegateSignature() {
}
void navigazione_widget_C::
    BndEvt__Button_Opzioni_K2Node_ComponentBoundEvent_10_OnButtonHoverEvent__DelegateSignature() {}
void navigazione_widget_C::
    BndEvt__Button_Opzioni_K2Node_ComponentBoundEvent_9_OnButtonHoverEvent__DelegateSignature() {}
void navigazione_widget_C::
    BndEvt__Button_Exit_K2Node_ComponentBoundEvent_8_OnButtonClickedEvent__DelegateSignature() {}
void navigazione_widget_C::
    BndEvt__Button_Exit_K2Node_ComponentBoundEvent_7_OnButtonHoverEvent__DelegateSignature() {}
void navigazione_widget_C::
    BndEvt__Button_Exit_K2Node_ComponentBoundEvent_6_OnButtonHoverEvent__DelegateSignature() {}
