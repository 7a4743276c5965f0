#include "asset_scene/modelli/a_testata_widget.h"

namespace {
constexpr ClassParameterBlock ClassParams =
    ConvertedClass::MakeClassParameterBlock<a_testata_widget_C>();
}  // namespace

constinit const ConvertedClassDescriptor a_testata_widget_C::Descriptor =
    ConvertedClass::MakeDescriptor<a_testata_widget_C>("/Game/asset_scene/modelli/a_testata_widget",
                                                       "a_testata_widget_C", ClassParams);

a_testata_widget_C::a_testata_widget_C() {
  bHasScriptImplementedTick = false;
  bHasScriptImplementedPaint = false;
}

void a_testata_widget_C::ListClassDependencies(TArray<ClassDependencyEntry>& List) {
  ListDirectAssetsEmpty(List);
}

void a_testata_widget_C::InitializeDynamicClass(UDynamicClass* Class) {
  ConvertedClass::InitializeDynamicClass(Class, &ListDirectAssetsEmpty);
}
