#include "asset_data/blueprint/navigazione/navigazione_widget.h"

#include "asset_data/blueprint/navigazione/navigazione_widget_tree.h"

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

// The events are declared by the in-game menu that both menu classes share.
#define IN_GAME_MENU_EVENT(Kind, Name) \
  Event<ThisClass, UInGameMenuWidget>(#Name, EFunctionKind::Kind, &UInGameMenuWidget::Name),
constexpr ReflectedFunction<ThisClass, UInGameMenuWidget> Functions[] = {
    IN_GAME_MENU_EVENTS(IN_GAME_MENU_EVENT)};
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

void navigazione_widget_C::ListDirectlyUsedAssets(TArray<ClassDependencyEntry>& List) {
  AppendDependencies(List, NavigazioneWidgetUsedAssets);
}

void navigazione_widget_C::ListClassDependencies(TArray<ClassDependencyEntry>& List) {
  ListDirectlyUsedAssets(List);
  AppendDependencies(List, NavigazioneWidgetOwnDependencies);
}

void navigazione_widget_C::InitializeDynamicClass(UDynamicClass* Class) {
  InitializeInGameMenuClass(Class, &ListDirectlyUsedAssets, EInGameMenuVariant::Walkthrough);
}
