#include "asset_scene/modelli/a_specchiera_widget.h"

namespace {
constexpr ClassParameterBlock ClassParams =
    ConvertedClass::MakeClassParameterBlock<a_specchiera_widget_C>();
}  // namespace

constinit const ConvertedClassDescriptor a_specchiera_widget_C::Descriptor =
    ConvertedClass::MakeDescriptor<a_specchiera_widget_C>(
        "/Game/asset_scene/modelli/a_specchiera_widget", "a_specchiera_widget_C", ClassParams);

a_specchiera_widget_C::a_specchiera_widget_C() {
  bHasScriptImplementedTick = false;
  bHasScriptImplementedPaint = false;
}

void a_specchiera_widget_C::ListClassDependencies(TArray<ClassDependencyEntry>& List) {
  ListDirectAssetsEmpty(List);
}

void a_specchiera_widget_C::InitializeDynamicClass(UDynamicClass* Class) {
  ConvertedClass::InitializeDynamicClass(Class, &ListDirectAssetsEmpty);
}
