#include "asset_data/Interazioni/videopopup/videopopup.h"

namespace {
constexpr ClassParameterBlock ClassParams = ConvertedClass::MakeClassParameterBlock<videopopup_C>();
}  // namespace

constinit const ConvertedClassDescriptor videopopup_C::Descriptor =
    ConvertedClass::MakeDescriptor<videopopup_C>(
        "/Game/asset_data/Interazioni/videopopup/videopopup", "videopopup_C", ClassParams);

videopopup_C::videopopup_C() = default;

void videopopup_C::ListClassDependencies(TArray<ClassDependencyEntry>& List) {
  ListDirectAssetsEmpty(List);
}

void videopopup_C::InitializeDynamicClass(UDynamicClass* Class) {
  ConvertedClass::InitializeDynamicClass(Class, &ListDirectAssetsEmpty);
}
