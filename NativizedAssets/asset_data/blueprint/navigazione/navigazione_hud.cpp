#include "asset_data/blueprint/navigazione/navigazione_hud.h"

#include "Shared/MenuHUDRecords.h"
#include "asset_data/blueprint/navigazione/navigazione_widget.h"

namespace {
using namespace ConvertedClass;
using ThisClass = navigazione_hud_C;
using Records = TMenuHUDRecords<ThisClass>;
}  // namespace

constinit const ConvertedClassDescriptor navigazione_hud_C::Descriptor =
    MakeDescriptor<ThisClass>("/Game/asset_data/blueprint/navigazione/navigazione_hud",
                              "navigazione_hud_C", Records::ClassParams, Records::NativeFunctions);

navigazione_hud_C::navigazione_hud_C() = default;

void navigazione_hud_C::ListClassDependencies(TArray<ClassDependencyEntry>& List) {
  ListDirectAssetsEmpty(List);
  AppendDependencies(List, NavigazioneHudOwnDependencies);
}

void navigazione_hud_C::InitializeDynamicClass(UDynamicClass* Class) {
  InitializeMenuHUDClass(Class, navigazione_widget_C::GetClassObject());
}

void navigazione_hud_C::ReceiveBeginPlay() {
  ShowMenu(navigazione_widget_C::GetClassObject(), EOwnerTest::PassUnchecked);
}
