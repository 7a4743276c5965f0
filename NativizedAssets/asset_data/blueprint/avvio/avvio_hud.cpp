#include "asset_data/blueprint/avvio/avvio_hud.h"

#include "asset_data/blueprint/avvio/avvio_widget.h"

namespace {
using namespace ConvertedClass;
using ThisClass = avvio_hud_C;

constexpr ReflectedFunction<ThisClass> Functions[] = {
    CONVERTED_EVENT(EngineEvent, ReceiveBeginPlay)};
constexpr auto FunctionList = MakeFunctionList<Functions>();
constexpr auto NativeFunctions = MakeNativeFunctionTable<Functions>();

constexpr std::array Variables = {
    CONVERTED_OBJECT_VARIABLE(PropertyFlagSet::Component, DefaultSceneRoot, USceneComponent),
};
constexpr auto PropertyList = ReversedRecordList(Variables);

constexpr ClassParameterBlock ClassParams =
    MakeClassParameterBlock<ThisClass>(FunctionList, PropertyList);
}  // namespace

constinit const ConvertedClassDescriptor avvio_hud_C::Descriptor = MakeDescriptor<ThisClass>(
    "/Game/asset_data/blueprint/avvio/avvio_hud", "avvio_hud_C", ClassParams, NativeFunctions);

avvio_hud_C::avvio_hud_C() = default;

void avvio_hud_C::ListClassDependencies(TArray<ClassDependencyEntry>& List) {
  ListDirectAssetsEmpty(List);
  AppendDependencies(List, AvvioHudOwnDependencies);
}

void avvio_hud_C::InitializeDynamicClass(UDynamicClass* Class) {
  InitializeMenuHUDClass(Class, avvio_widget_C::GetClassObject());
}

void avvio_hud_C::ReceiveBeginPlay() {
  ShowMenu(avvio_widget_C::GetClassObject(), EOwnerTest::TestOwner);
}
