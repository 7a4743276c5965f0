#include "asset_data/Interazioni/cambiomateriale/cambiomateriale.h"

namespace {
constexpr ClassParameterBlock ClassParams =
    ConvertedClass::MakeClassParameterBlock<cambiomateriale_C>();
}  // namespace

constinit const ConvertedClassDescriptor cambiomateriale_C::Descriptor =
    ConvertedClass::MakeDescriptor<cambiomateriale_C>(
        "/Game/asset_data/Interazioni/cambiomateriale/cambiomateriale", "cambiomateriale_C",
        ClassParams);

cambiomateriale_C::cambiomateriale_C() = default;

void cambiomateriale_C::ListClassDependencies(TArray<ClassDependencyEntry>& List) {
  ListDirectAssetsEmpty(List);
}

void cambiomateriale_C::InitializeDynamicClass(UDynamicClass* Class) {
  ConvertedClass::InitializeDynamicClass(Class, &ListDirectAssetsEmpty);
}
