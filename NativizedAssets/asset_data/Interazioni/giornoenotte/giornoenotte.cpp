#include "asset_data/Interazioni/giornoenotte/giornoenotte.h"

namespace {
constexpr ClassParameterBlock ClassParams =
    ConvertedClass::MakeClassParameterBlock<giornoenotte_C>();
}  // namespace

constinit const ConvertedClassDescriptor giornoenotte_C::Descriptor =
    ConvertedClass::MakeDescriptor<giornoenotte_C>(
        "/Game/asset_data/Interazioni/giornoenotte/giornoenotte", "giornoenotte_C", ClassParams);

giornoenotte_C::giornoenotte_C() = default;

void giornoenotte_C::ListClassDependencies(TArray<ClassDependencyEntry>& List) {
  ListDirectAssetsEmpty(List);
}

void giornoenotte_C::InitializeDynamicClass(UDynamicClass* Class) {
  ConvertedClass::InitializeDynamicClass(Class, &ListDirectAssetsEmpty);
}
