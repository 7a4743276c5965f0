#include "asset_data/Interazioni/metriquadri/metriquadri.h"

namespace {
constexpr ClassParameterBlock ClassParams =
    ConvertedClass::MakeClassParameterBlock<metriquadri_C>();
}  // namespace

constinit const ConvertedClassDescriptor metriquadri_C::Descriptor =
    ConvertedClass::MakeDescriptor<metriquadri_C>(
        "/Game/asset_data/Interazioni/metriquadri/metriquadri", "metriquadri_C", ClassParams);

metriquadri_C::metriquadri_C() = default;

void metriquadri_C::ListClassDependencies(TArray<ClassDependencyEntry>& List) {
  ListDirectAssetsEmpty(List);
}

void metriquadri_C::InitializeDynamicClass(UDynamicClass* Class) {
  ConvertedClass::InitializeDynamicClass(Class, &ListDirectAssetsEmpty);
}
