#include "asset_data/Interazioni/musica/musica.h"

namespace {
constexpr ClassParameterBlock ClassParams = ConvertedClass::MakeClassParameterBlock<musica_C>();
}  // namespace

constinit const ConvertedClassDescriptor musica_C::Descriptor =
    ConvertedClass::MakeDescriptor<musica_C>("/Game/asset_data/Interazioni/musica/musica",
                                             "musica_C", ClassParams);

musica_C::musica_C() = default;

void musica_C::ListClassDependencies(TArray<ClassDependencyEntry>& List) {
  ListDirectAssetsEmpty(List);
}

void musica_C::InitializeDynamicClass(UDynamicClass* Class) {
  ConvertedClass::InitializeDynamicClass(Class, &ListDirectAssetsEmpty);
}
