#include "asset_scene/modelli/a_scrivania_widget.h"

namespace {
constexpr ClassParameterBlock ClassParams =
    ConvertedClass::MakeClassParameterBlock<a_scrivania_widget_C>();
}  // namespace

constinit const ConvertedClassDescriptor a_scrivania_widget_C::Descriptor =
    ConvertedClass::MakeDescriptor<a_scrivania_widget_C>(
        "/Game/asset_scene/modelli/a_scrivania_widget", "a_scrivania_widget_C", ClassParams);

a_scrivania_widget_C::a_scrivania_widget_C() {
  bHasScriptImplementedTick = false;
  bHasScriptImplementedPaint = false;
}

void a_scrivania_widget_C::InitializeDynamicClass(UDynamicClass* Class) {
  ConvertedClass::InitializeDynamicClass(Class, &ListDirectAssetsEmpty);
}
