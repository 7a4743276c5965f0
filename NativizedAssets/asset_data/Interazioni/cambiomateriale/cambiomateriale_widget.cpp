#include "asset_data/Interazioni/cambiomateriale/cambiomateriale_widget.h"

namespace {
constexpr ClassParameterBlock ClassParams =
    ConvertedClass::MakeClassParameterBlock<cambiomateriale_widget_C>();
}  // namespace

constinit const ConvertedClassDescriptor cambiomateriale_widget_C::Descriptor =
    ConvertedClass::MakeDescriptor<cambiomateriale_widget_C>(
        "/Game/asset_data/Interazioni/cambiomateriale/cambiomateriale_widget",
        "cambiomateriale_widget_C", ClassParams);

cambiomateriale_widget_C::cambiomateriale_widget_C() {
  bHasScriptImplementedTick = false;
  bHasScriptImplementedPaint = false;
}

void cambiomateriale_widget_C::ListClassDependencies(TArray<ClassDependencyEntry>& List) {
  ListDirectAssetsEmpty(List);
}

void cambiomateriale_widget_C::InitializeDynamicClass(UDynamicClass* Class) {
  ConvertedClass::InitializeDynamicClass(Class, &ListDirectAssetsEmpty);
}
