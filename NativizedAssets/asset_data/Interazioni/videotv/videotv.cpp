#include "asset_data/Interazioni/videotv/videotv.h"

namespace {
constexpr ClassParameterBlock ClassParams = ConvertedClass::MakeClassParameterBlock<videotv_C>();
}  // namespace

constinit const ConvertedClassDescriptor videotv_C::Descriptor =
    ConvertedClass::MakeDescriptor<videotv_C>("/Game/asset_data/Interazioni/videotv/videotv",
                                              "videotv_C", ClassParams);

videotv_C::videotv_C() = default;

void videotv_C::ListClassDependencies(TArray<ClassDependencyEntry>& List) {
  ListDirectAssetsEmpty(List);
}

void videotv_C::InitializeDynamicClass(UDynamicClass* Class) {
  ConvertedClass::InitializeDynamicClass(Class, &ListDirectAssetsEmpty);
}
