#include "asset_data/blueprint/avvio/avvio_hud.h"

#include "Shared/MenuHUDRecords.h"
#include "asset_data/blueprint/avvio/avvio_widget.h"

namespace {
using namespace ConvertedClass;
using ThisClass = avvio_hud_C;
using Records = TMenuHUDRecords<ThisClass>;
}  // namespace

constinit const ConvertedClassDescriptor avvio_hud_C::Descriptor =
    MakeDescriptor<ThisClass>("/Game/asset_data/blueprint/avvio/avvio_hud", "avvio_hud_C",
                              Records::ClassParams, Records::NativeFunctions);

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
