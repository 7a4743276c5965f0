#include "asset_data/blueprint/avvio/avvio_widget.h"

#include "UMG/Button.h"
#include "UMG/HorizontalBox.h"
#include "UMG/TextBlock.h"
#include "UMG/UMGSequencePlayer.h"
#include "UMG/WidgetAnimation.h"
#include "UMG/WidgetAnimationPlayCallbackProxy.h"

namespace {
using namespace ConvertedClass;
using ThisClass = avvio_widget_C;
using PropertyFlagSet::Animation;
using PropertyFlagSet::GraphDelegate;
using PropertyFlagSet::GraphMember;
using PropertyFlagSet::Setting;
using PropertyFlagSet::Widget;

constexpr ReflectedFunction<ThisClass> Functions[] = {
    AVVIO_WIDGET_EVENTS(CONVERTED_EVENT) GraphFunction(
        "ExecuteUbergraph_avvio_widget_13", &ThisClass::ExecuteUbergraph_avvio_widget_13),
    GraphFunction("ExecuteUbergraph_avvio_widget_2", &ThisClass::ExecuteUbergraph_avvio_widget_2),
    DelegateSignature<ThisClass>("WidgetAnimationResult__DelegateSignature"),
};
constexpr auto FunctionList = MakeFunctionList<Functions>();
constexpr auto NativeFunctions = MakeNativeFunctionTable<Functions>();
constexpr auto ConstructWidgetAnimationResultSignature =
    &ConstructFunction<Functions,
                       FunctionIndex<Functions>("WidgetAnimationResult__DelegateSignature")>;

constexpr std::array WidgetVariables = {
    CONVERTED_OBJECT_VARIABLE(Animation, dissolvenza, UWidgetAnimation),
    CONVERTED_OBJECT_VARIABLE(Widget, pannello_caricamento, UHorizontalBox),
    CONVERTED_OBJECT_VARIABLE(Widget, pannello_intro, UHorizontalBox),
    CONVERTED_OBJECT_VARIABLE(Widget, pannello_menu00, UHorizontalBox),
    CONVERTED_OBJECT_VARIABLE(Widget, pannello_menu01, UHorizontalBox),
    CONVERTED_OBJECT_VARIABLE(Widget, pannello_menu02, UHorizontalBox),
    CONVERTED_OBJECT_VARIABLE(Widget, pulsante_avviaesperienza01, UButton),
    CONVERTED_OBJECT_VARIABLE(Widget, pulsante_avviaesperienza02, UButton),
    CONVERTED_OBJECT_VARIABLE(Widget, pulsante_chiudiprogramma_desktop, UButton),
    CONVERTED_OBJECT_VARIABLE(Widget, pulsante_chiudiprogramma_web, UButton),
    CONVERTED_OBJECT_VARIABLE(Widget, pulsante_qualitagrafica, UButton),
    CONVERTED_OBJECT_VARIABLE(Widget, pulsante_qualitagrafica_alta, UButton),
    CONVERTED_OBJECT_VARIABLE(Widget, pulsante_qualitagrafica_fotorealistica, UButton),
    CONVERTED_OBJECT_VARIABLE(Widget, pulsante_qualitagrafica_fullhd, UButton),
    CONVERTED_OBJECT_VARIABLE(Widget, pulsante_qualitagrafica_halfhd, UButton),
    CONVERTED_OBJECT_VARIABLE(Widget, pulsante_qualitagrafica_hd, UButton),
    CONVERTED_OBJECT_VARIABLE(Widget, pulsante_qualitagrafica_media, UButton),
    CONVERTED_OBJECT_VARIABLE(Widget, pulsante_qualitagrafica_moltoalta, UButton),
    CONVERTED_OBJECT_VARIABLE(Widget, testo_avviaesperienza01, UTextBlock),
    CONVERTED_OBJECT_VARIABLE(Widget, testo_avviaesperienza02, UTextBlock),
    CONVERTED_OBJECT_VARIABLE(Widget, testo_chiudiprogramma_desktop, UTextBlock),
    CONVERTED_OBJECT_VARIABLE(Widget, testo_chiudiprogramma_web, UTextBlock),
    CONVERTED_OBJECT_VARIABLE(Widget, testo_qualitagrafica_alta, UTextBlock),
    CONVERTED_OBJECT_VARIABLE(Widget, testo_qualitagrafica_fotorealistica, UTextBlock),
    CONVERTED_OBJECT_VARIABLE(Widget, testo_qualitagrafica_fullhd, UTextBlock),
    CONVERTED_OBJECT_VARIABLE(Widget, testo_qualitagrafica_halfhd, UTextBlock),
    CONVERTED_OBJECT_VARIABLE(Widget, testo_qualitagrafica_hd, UTextBlock),
    CONVERTED_OBJECT_VARIABLE(Widget, testo_qualitagrafica_media, UTextBlock),
    CONVERTED_OBJECT_VARIABLE(Widget, testo_qualitagrafica_moltoalta, UTextBlock),
    CONVERTED_NAMED_OBJECT_VARIABLE("testo_qualitàgrafica", Widget, testo_qualitagrafica_accented,
                                    UTextBlock),
    CONVERTED_BOOL_VARIABLE("compila per pc", Setting, compila_per_pc),
    CONVERTED_BOOL_VARIABLE("compila per web", Setting, compila_per_web),
    DelegateRecord("K2Node_CreateDelegate_OutputDelegate", GraphDelegate,
                   STRUCT_OFFSET(ThisClass, K2Node_CreateDelegate_OutputDelegate),
                   ConstructWidgetAnimationResultSignature),
};
constexpr std::array AnimationProxyVariables = {
    CONVERTED_OBJECT_VARIABLE(GraphMember, CallFunc_CreatePlayAnimationProxyObject_Result,
                              UUMGSequencePlayer),
    CONVERTED_OBJECT_VARIABLE(GraphMember, CallFunc_CreatePlayAnimationProxyObject_ReturnValue,
                              UWidgetAnimationPlayCallbackProxy),
    CONVERTED_BOOL_VARIABLE("CallFunc_IsValid_ReturnValue", GraphMember,
                            CallFunc_IsValid_ReturnValue),
};
constexpr auto Variables =
    JoinRecords(WidgetVariables,
                StructArrayRecords<16>(SlateColorMemberNames, 0, GraphMember,
                                       STRUCT_OFFSET(ThisClass, MakeStructSlateColors),
                                       sizeof(FSlateColor), &FSlateColor::StaticStruct),
                AnimationProxyVariables,
                StructArrayRecords<6>(SlateColorMemberNames, 16, GraphMember,
                                      STRUCT_OFFSET(ThisClass, MakeStructSlateColorsFrom16),
                                      sizeof(FSlateColor), &FSlateColor::StaticStruct));
static_assert(Variables.size() == 58);
constexpr auto PropertyList = ReversedRecordList(Variables);

constexpr ClassParameterBlock ClassParams =
    MakeClassParameterBlock<ThisClass>(FunctionList, PropertyList);
}  // namespace

constinit const ConvertedClassDescriptor avvio_widget_C::Descriptor =
    MakeDescriptor<ThisClass>("/Game/asset_data/blueprint/avvio/avvio_widget", "avvio_widget_C",
                              ClassParams, NativeFunctions);

avvio_widget_C::avvio_widget_C() {
  bHasScriptImplementedTick = false;
  bHasScriptImplementedPaint = false;
}

void avvio_widget_C::ListDirectlyUsedAssets(TArray<ClassDependencyEntry>& List) {
  AppendDependencies(List, AvvioWidgetUsedAssets);
}

void avvio_widget_C::ListClassDependencies(TArray<ClassDependencyEntry>& List) {
  ListDirectlyUsedAssets(List);
  AppendDependencies(List, AvvioWidgetOwnDependencies);
}

void avvio_widget_C::InitializeDynamicClass(UDynamicClass* Class) {
  ConvertedClass::InitializeDynamicClass(Class, &ListDirectlyUsedAssets);
}

void avvio_widget_C::ExecuteUbergraph_avvio_widget_2(int32) {}
void avvio_widget_C::ExecuteUbergraph_avvio_widget_13(int32) {}

void avvio_widget_C::Construct() {}
void avvio_widget_C::
    BndEvt__Button_StartExperience_K2Node_ComponentBoundEvent_0_OnButtonClickedEvent__DelegateSignature() {
}
void avvio_widget_C::
    BndEvt__pulsante_qualitagrafica_hd_K2Node_ComponentBoundEvent_33_OnButtonHoverEvent__DelegateSignature() {
}
void avvio_widget_C::
    BndEvt__pulsante_qualitagrafica_hd_K2Node_ComponentBoundEvent_32_OnButtonHoverEvent__DelegateSignature() {
}
void avvio_widget_C::
    BndEvt__pulsante_qualitagrafica_hd_K2Node_ComponentBoundEvent_31_OnButtonClickedEvent__DelegateSignature() {
}
void avvio_widget_C::
    BndEvt__pulsante_qualitagrafica_halfhd_K2Node_ComponentBoundEvent_30_OnButtonHoverEvent__DelegateSignature() {
}
void avvio_widget_C::
    BndEvt__pulsante_qualitagrafica_halfhd_K2Node_ComponentBoundEvent_29_OnButtonHoverEvent__DelegateSignature() {
}
void avvio_widget_C::
    BndEvt__pulsante_qualitagrafica_halfhd_K2Node_ComponentBoundEvent_28_OnButtonClickedEvent__DelegateSignature() {
}
void avvio_widget_C::
    BndEvt__pulsante_qualitagrafica_fullhd_K2Node_ComponentBoundEvent_21_OnButtonHoverEvent__DelegateSignature() {
}
void avvio_widget_C::
    BndEvt__pulsante_qualitagrafica_fullhd_K2Node_ComponentBoundEvent_20_OnButtonHoverEvent__DelegateSignature() {
}
void avvio_widget_C::
    BndEvt__pulsante_qualitagrafica_fullhd_K2Node_ComponentBoundEvent_15_OnButtonClickedEvent__DelegateSignature() {
}
void avvio_widget_C::
    BndEvt__pulsante_avviaplanimetria_K2Node_ComponentBoundEvent_8_OnButtonHoverEvent__DelegateSignature() {
}
void avvio_widget_C::
    BndEvt__pulsante_avviaplanimetria_K2Node_ComponentBoundEvent_7_OnButtonHoverEvent__DelegateSignature() {
}
void avvio_widget_C::
    BndEvt__pulsante_avviaplanimetria_K2Node_ComponentBoundEvent_6_OnButtonClickedEvent__DelegateSignature() {
}
void avvio_widget_C::
    BndEvt__Button_StartExperience_K2Node_ComponentBoundEvent_1_OnButtonHoverEvent__DelegateSignature() {
}
void avvio_widget_C::
    BndEvt__Button_Opzioni_K2Node_ComponentBoundEvent_11_OnButtonClickedEvent__DelegateSignature() {
}
void avvio_widget_C::
    BndEvt__Button_Opzioni_K2Node_ComponentBoundEvent_10_OnButtonHoverEvent__DelegateSignature() {}
void avvio_widget_C::
    BndEvt__Button_Opzioni_K2Node_ComponentBoundEvent_9_OnButtonHoverEvent__DelegateSignature() {}
void avvio_widget_C::
    BndEvt__pulsante_opzioni_qualita_bassa_K2Node_ComponentBoundEvent_27_OnButtonHoverEvent__DelegateSignature() {
}
void avvio_widget_C::
    BndEvt__pulsante_opzioni_qualita_bassa_K2Node_ComponentBoundEvent_26_OnButtonHoverEvent__DelegateSignature() {
}
void avvio_widget_C::
    BndEvt__pulsante_opzioni_qualita_media_K2Node_ComponentBoundEvent_25_OnButtonHoverEvent__DelegateSignature() {
}
void avvio_widget_C::
    BndEvt__pulsante_opzioni_qualita_media_K2Node_ComponentBoundEvent_24_OnButtonHoverEvent__DelegateSignature() {
}
void avvio_widget_C::
    BndEvt__pulsante_opzioni_qualita_alta_K2Node_ComponentBoundEvent_23_OnButtonHoverEvent__DelegateSignature() {
}
void avvio_widget_C::
    BndEvt__pulsante_opzioni_qualita_alta_K2Node_ComponentBoundEvent_22_OnButtonHoverEvent__DelegateSignature() {
}
void avvio_widget_C::
    BndEvt__pulsante_opzioni_qualita_cinematica_K2Node_ComponentBoundEvent_19_OnButtonHoverEvent__DelegateSignature() {
}
void avvio_widget_C::
    BndEvt__pulsante_opzioni_qualita_cinematica_K2Node_ComponentBoundEvent_18_OnButtonHoverEvent__DelegateSignature() {
}
void avvio_widget_C::
    BndEvt__Button_StartExperience_K2Node_ComponentBoundEvent_2_OnButtonHoverEvent__DelegateSignature() {
}
void avvio_widget_C::
    BndEvt__pulsante_bassa_K2Node_ComponentBoundEvent_17_OnButtonClickedEvent__DelegateSignature() {
}
void avvio_widget_C::
    BndEvt__pulsante_media_K2Node_ComponentBoundEvent_16_OnButtonClickedEvent__DelegateSignature() {
}
void avvio_widget_C::
    BndEvt__Pulsante_cinematica_K2Node_ComponentBoundEvent_14_OnButtonClickedEvent__DelegateSignature() {
}
void avvio_widget_C::
    BndEvt__pulsante_alta_K2Node_ComponentBoundEvent_13_OnButtonClickedEvent__DelegateSignature() {}
void avvio_widget_C::
    BndEvt__pulsante_tornaawindows_K2Node_ComponentBoundEvent_5_OnButtonHoverEvent__DelegateSignature() {
}
void avvio_widget_C::
    BndEvt__pulsante_tornaawindows_K2Node_ComponentBoundEvent_4_OnButtonHoverEvent__DelegateSignature() {
}
void avvio_widget_C::
    BndEvt__pulsante_tornaawindows_K2Node_ComponentBoundEvent_3_OnButtonClickedEvent__DelegateSignature() {
}
void avvio_widget_C::Finished_DB24A4FC44DDD594F4CEC3AC9C328F62() {}
