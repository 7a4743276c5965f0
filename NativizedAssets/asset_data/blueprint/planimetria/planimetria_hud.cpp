#include "asset_data/blueprint/planimetria/planimetria_hud.h"

namespace {
constexpr ClassParameterBlock ClassParams =
    ConvertedClass::MakeClassParameterBlock<planimetria_hud_C>();
}  // namespace

constinit const ConvertedClassDescriptor planimetria_hud_C::Descriptor =
    ConvertedClass::MakeDescriptor<planimetria_hud_C>(
        "/Game/asset_data/blueprint/planimetria/planimetria_hud", "planimetria_hud_C", ClassParams);

planimetria_hud_C::planimetria_hud_C() = default;

void planimetria_hud_C::ListClassDependencies(TArray<ClassDependencyEntry>& List) {
  ListDirectAssetsEmpty(List);
}

void planimetria_hud_C::InitializeDynamicClass(UDynamicClass* Class) {
  ConvertedClass::InitializeDynamicClass(Class, &ListDirectAssetsEmpty);
}
