#include "asset_scene/modelli/a_sedia_widget.h"

namespace {
constexpr ClassParameterBlock ClassParams =
    ConvertedClass::MakeClassParameterBlock<a_sedia_widget_C>();
}  // namespace

constinit const ConvertedClassDescriptor a_sedia_widget_C::Descriptor =
    ConvertedClass::MakeDescriptor<a_sedia_widget_C>("/Game/asset_scene/modelli/a_sedia_widget",
                                                     "a_sedia_widget_C", ClassParams);

a_sedia_widget_C::a_sedia_widget_C() {
  bHasScriptImplementedTick = false;
  bHasScriptImplementedPaint = false;
}

void a_sedia_widget_C::InitializeDynamicClass(UDynamicClass* Class) {
  ConvertedClass::InitializeDynamicClass(Class, &ListDirectAssetsEmpty);
}
