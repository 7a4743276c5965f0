#include "asset_data/Interazioni/animazione/animazione.h"

namespace {
constexpr ClassParameterBlock ClassParams = ConvertedClass::MakeClassParameterBlock<animazione_C>();
}  // namespace

constinit const ConvertedClassDescriptor animazione_C::Descriptor =
    ConvertedClass::MakeDescriptor<animazione_C>(
        "/Game/asset_data/Interazioni/animazione/animazione", "animazione_C", ClassParams);

animazione_C::animazione_C() = default;

void animazione_C::ListClassDependencies(TArray<ClassDependencyEntry>& List) {
  ListDirectAssetsEmpty(List);
}

void animazione_C::InitializeDynamicClass(UDynamicClass* Class) {
  ConvertedClass::InitializeDynamicClass(Class, &ListDirectAssetsEmpty);
}
