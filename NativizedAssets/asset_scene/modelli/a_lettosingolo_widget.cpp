#include "asset_scene/modelli/a_lettosingolo_widget.h"

namespace {
constexpr ClassParameterBlock ClassParams =
    ConvertedClass::MakeClassParameterBlock<a_lettosingolo_widget_C>();
}  // namespace

constinit const ConvertedClassDescriptor a_lettosingolo_widget_C::Descriptor =
    ConvertedClass::MakeDescriptor<a_lettosingolo_widget_C>(
        "/Game/asset_scene/modelli/a_lettosingolo_widget", "a_lettosingolo_widget_C", ClassParams);

a_lettosingolo_widget_C::a_lettosingolo_widget_C() {
  bHasScriptImplementedTick = false;
  bHasScriptImplementedPaint = false;
}

void a_lettosingolo_widget_C::ListClassDependencies(TArray<ClassDependencyEntry>& List) {
  ListDirectAssetsEmpty(List);
}

void a_lettosingolo_widget_C::InitializeDynamicClass(UDynamicClass* Class) {
  ConvertedClass::InitializeDynamicClass(Class, &ListDirectAssetsEmpty);
}
