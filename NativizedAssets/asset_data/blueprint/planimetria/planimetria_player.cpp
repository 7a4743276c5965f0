#include "asset_data/blueprint/planimetria/planimetria_player.h"

namespace {
constexpr ClassParameterBlock ClassParams =
    ConvertedClass::MakeClassParameterBlock<planimetria_player_C>();
}  // namespace

constinit const ConvertedClassDescriptor planimetria_player_C::Descriptor =
    ConvertedClass::MakeDescriptor<planimetria_player_C>(
        "/Game/asset_data/blueprint/planimetria/planimetria_player", "planimetria_player_C",
        ClassParams);

planimetria_player_C::planimetria_player_C() = default;

void planimetria_player_C::ListClassDependencies(TArray<ClassDependencyEntry>& List) {
  ListDirectAssetsEmpty(List);
}

void planimetria_player_C::InitializeDynamicClass(UDynamicClass* Class) {
  ConvertedClass::InitializeDynamicClass(Class, &ListDirectAssetsEmpty);
}
