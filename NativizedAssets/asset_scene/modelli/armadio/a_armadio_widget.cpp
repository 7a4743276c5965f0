#include "asset_scene/modelli/armadio/a_armadio_widget.h"

namespace {
constexpr ClassParameterBlock ClassParams =
    ConvertedClass::MakeClassParameterBlock<a_armadio_widget_C>();
}  // namespace

constinit const ConvertedClassDescriptor a_armadio_widget_C::Descriptor =
    ConvertedClass::MakeDescriptor<a_armadio_widget_C>(
        "/Game/asset_scene/modelli/armadio/a_armadio_widget", "a_armadio_widget_C", ClassParams);

a_armadio_widget_C::a_armadio_widget_C() {
  bHasScriptImplementedTick = false;
  bHasScriptImplementedPaint = false;
}

void a_armadio_widget_C::ListClassDependencies(TArray<ClassDependencyEntry>& List) {
  ListDirectAssetsEmpty(List);
}

void a_armadio_widget_C::InitializeDynamicClass(UDynamicClass* Class) {
  ConvertedClass::InitializeDynamicClass(Class, &ListDirectAssetsEmpty);
}
