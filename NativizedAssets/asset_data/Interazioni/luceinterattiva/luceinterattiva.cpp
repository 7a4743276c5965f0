#include "asset_data/Interazioni/luceinterattiva/luceinterattiva.h"

namespace {
constexpr ClassParameterBlock ClassParams =
    ConvertedClass::MakeClassParameterBlock<luceinterattiva_C>();
}  // namespace

constinit const ConvertedClassDescriptor luceinterattiva_C::Descriptor =
    ConvertedClass::MakeDescriptor<luceinterattiva_C>(
        "/Game/asset_data/Interazioni/luceinterattiva/luceinterattiva", "luceinterattiva_C",
        ClassParams);

luceinterattiva_C::luceinterattiva_C() = default;

void luceinterattiva_C::ListClassDependencies(TArray<ClassDependencyEntry>& List) {
  ListDirectAssetsEmpty(List);
}

void luceinterattiva_C::InitializeDynamicClass(UDynamicClass* Class) {
  ConvertedClass::InitializeDynamicClass(Class, &ListDirectAssetsEmpty);
}
