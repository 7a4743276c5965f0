#include "asset_data/blueprint/navigazione/navigazione_player.h"

namespace {
using namespace ConvertedClass;
using ThisClass = navigazione_player_C;

constexpr ReflectedFunction<ThisClass> Functions[] = {
    Event("InpAxisEvt_Guarda_Destra/Sinistra_K2Node_InputAxisEvent_7", EFunctionKind::Handler,
          &ThisClass::InpAxisEvt_Guarda_Destra_Sinistra_K2Node_InputAxisEvent_7,
          AxisValueParameter),
    Event("InpAxisEvt_Guarda_Alto/Basso_K2Node_InputAxisEvent_6", EFunctionKind::Handler,
          &ThisClass::InpAxisEvt_Guarda_Alto_Basso_K2Node_InputAxisEvent_6, AxisValueParameter),
    Event("InpAxisEvt_Muovi_Destra/Sinistra_K2Node_InputAxisEvent_5", EFunctionKind::Handler,
          &ThisClass::InpAxisEvt_Muovi_Destra_Sinistra_K2Node_InputAxisEvent_5, AxisValueParameter),
    Event("InpAxisEvt_Muovi_Avanti/Indietro_K2Node_InputAxisEvent_4", EFunctionKind::Handler,
          &ThisClass::InpAxisEvt_Muovi_Avanti_Indietro_K2Node_InputAxisEvent_4, AxisValueParameter),
    Event("ForwardMovement", EFunctionKind::Callable, &ThisClass::ForwardMovement,
          ForwardValueParameter),
    Event("RightMovement", EFunctionKind::Callable, &ThisClass::RightMovement, RightValueParameter),
    Event("LookUp", EFunctionKind::Callable, &ThisClass::LookUp, UpValueParameter),
    Event("LookRight", EFunctionKind::Callable, &ThisClass::LookRight, RightValueParameter),
};
constexpr auto FunctionList = MakeFunctionList<Functions>();
constexpr auto NativeFunctions = MakeNativeFunctionTable<Functions>();

constexpr std::array Variables = {
    CONVERTED_OBJECT_VARIABLE(PropertyFlagSet::Component, Camera, UCameraComponent),
    CONVERTED_BOOL_VARIABLE("bHandleMovement", PropertyFlagSet::AdvancedSetting, bHandleMovement),
    CONVERTED_FLOAT_VARIABLE(PropertyFlagSet::Setting, MouseXSensitivity),
    CONVERTED_FLOAT_VARIABLE(PropertyFlagSet::Setting, MouseYSensitivity),
    CONVERTED_FLOAT_VARIABLE(PropertyFlagSet::GraphMember, K2Node_InputAxisEvent_AxisValue),
    CONVERTED_FLOAT_VARIABLE(PropertyFlagSet::GraphMember, K2Node_InputAxisEvent_AxisValue_3),
    CONVERTED_FLOAT_VARIABLE(PropertyFlagSet::GraphMember, K2Node_InputAxisEvent_AxisValue_2),
    CONVERTED_FLOAT_VARIABLE(PropertyFlagSet::GraphMember, K2Node_InputAxisEvent_AxisValue_1),
};
constexpr auto PropertyList = ReversedRecordList(Variables);

constexpr ClassParameterBlock ClassParams =
    MakeClassParameterBlock<ThisClass>(FunctionList, PropertyList);
}  // namespace

constinit const ConvertedClassDescriptor navigazione_player_C::Descriptor =
    MakeDescriptor<ThisClass>("/Game/asset_data/blueprint/navigazione/navigazione_player",
                              "navigazione_player_C", ClassParams, NativeFunctions);

navigazione_player_C::navigazione_player_C() = default;

void navigazione_player_C::ListClassDependencies(TArray<ClassDependencyEntry>& List) {
  ListDirectAssetsEmpty(List);
  AppendDependencies(List, NavigazionePlayerOwnDependencies);
}

void navigazione_player_C::InitializeDynamicClass(UDynamicClass* Class) {
  ConvertedClass::InitializeDynamicClass(Class, &ListDirectAssetsEmpty);
}

void navigazione_player_C::InpAxisEvt_Guarda_Destra_Sinistra_K2Node_InputAxisEvent_7(float) {}
void navigazione_player_C::InpAxisEvt_Guarda_Alto_Basso_K2Node_InputAxisEvent_6(float) {}
void navigazione_player_C::InpAxisEvt_Muovi_Destra_Sinistra_K2Node_InputAxisEvent_5(float) {}
void navigazione_player_C::InpAxisEvt_Muovi_Avanti_Indietro_K2Node_InputAxisEvent_4(float) {}
void navigazione_player_C::ForwardMovement(float) {}
void navigazione_player_C::RightMovement(float) {}
void navigazione_player_C::LookUp(float) {}
void navigazione_player_C::LookRight(float) {}
