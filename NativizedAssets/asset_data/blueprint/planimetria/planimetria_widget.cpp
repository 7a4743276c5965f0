#include "asset_data/blueprint/planimetria/planimetria_widget.h"

namespace {
constexpr ClassParameterBlock ClassParams =
    ConvertedClass::MakeClassParameterBlock<planimetria_widget_C>();
}  // namespace

constinit const ConvertedClassDescriptor planimetria_widget_C::Descriptor =
    ConvertedClass::MakeDescriptor<planimetria_widget_C>(
        "/Game/asset_data/blueprint/planimetria/planimetria_widget", "planimetria_widget_C",
        ClassParams);

planimetria_widget_C::planimetria_widget_C() {
  bHasScriptImplementedTick = false;
  bHasScriptImplementedPaint = false;
}

void planimetria_widget_C::ListClassDependencies(TArray<ClassDependencyEntry>& List) {
  ListDirectAssetsEmpty(List);
}

void planimetria_widget_C::InitializeDynamicClass(UDynamicClass* Class) {
  ConvertedClass::InitializeDynamicClass(Class, &ListDirectAssetsEmpty);
}
