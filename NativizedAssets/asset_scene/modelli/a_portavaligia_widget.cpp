#include "asset_scene/modelli/a_portavaligia_widget.h"

namespace {
constexpr ClassParameterBlock ClassParams =
    ConvertedClass::MakeClassParameterBlock<a_portavaligia_widget_C>();
}  // namespace

constinit const ConvertedClassDescriptor a_portavaligia_widget_C::Descriptor =
    ConvertedClass::MakeDescriptor<a_portavaligia_widget_C>(
        "/Game/asset_scene/modelli/a_portavaligia_widget", "a_portavaligia_widget_C", ClassParams);

a_portavaligia_widget_C::a_portavaligia_widget_C() {
  bHasScriptImplementedTick = false;
  bHasScriptImplementedPaint = false;
}

void a_portavaligia_widget_C::InitializeDynamicClass(UDynamicClass* Class) {
  ConvertedClass::InitializeDynamicClass(Class, &ListDirectAssetsEmpty);
}
