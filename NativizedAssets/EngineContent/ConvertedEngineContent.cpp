#include "EngineContent/ConvertedEngineContent.h"

#include "CoreUObject/Package.h"

namespace {
using namespace ConvertedClass;

constexpr ClassParameterBlock SkySphereParams = MakeClassParameterBlock<BP_Sky_Sphere_C>();
constexpr ClassParameterBlock DefaultCursorParams = MakeClassParameterBlock<DefaultCursor_C>();
constexpr ClassParameterBlock HDRIBackdropParams = MakeClassParameterBlock<HDRIBackdrop_C>();
constexpr ClassParameterBlock SunSkyParams = MakeClassParameterBlock<SunSky_C>();
constexpr ClassParameterBlock TextEditBeamCursorParams =
    MakeClassParameterBlock<TextEditBeamCursor_C>();

// An enumeration stands in as a bare field object of its name in its package.
UObject* FindOrCreateEnumObject(const ConvertedEnumDescriptor& Enum) {
  UPackage* Package = FindOrCreateTypePackage(Enum.PackagePath);
  const FName Name(Enum.EnumName);
  if (UObject* Found = StaticFindObjectFast(UField::StaticClass(), Package, Name)) return Found;
  return NewObject<UField>(Package, Name, RF_Public | RF_Standalone | RF_MarkAsNative);
}

template <size_t Index>
UObject* GetNiagaraEnum() {
  return FindOrCreateEnumObject(ConvertedNiagaraEnums[Index]);
}
}  // namespace

constinit const ConvertedClassDescriptor BP_Sky_Sphere_C::Descriptor =
    MakeDescriptor<BP_Sky_Sphere_C>("/Engine/EngineSky/BP_Sky_Sphere", "BP_Sky_Sphere_C",
                                    SkySphereParams);
constinit const ConvertedClassDescriptor DefaultCursor_C::Descriptor =
    MakeDescriptor<DefaultCursor_C>("/PixelStreaming/DefaultCursor", "DefaultCursor_C",
                                    DefaultCursorParams);
constinit const ConvertedClassDescriptor HDRIBackdrop_C::Descriptor =
    MakeDescriptor<HDRIBackdrop_C>("/HDRIBackdrop/Blueprints/HDRIBackdrop", "HDRIBackdrop_C",
                                   HDRIBackdropParams);
constinit const ConvertedClassDescriptor SunSky_C::Descriptor =
    MakeDescriptor<SunSky_C>("/SunPosition/SunSky", "SunSky_C", SunSkyParams);
constinit const ConvertedClassDescriptor TextEditBeamCursor_C::Descriptor =
    MakeDescriptor<TextEditBeamCursor_C>("/PixelStreaming/TextEditBeamCursor",
                                         "TextEditBeamCursor_C", TextEditBeamCursorParams);

void BP_Sky_Sphere_C::InitializeDynamicClass(UDynamicClass* Class) {
  ConvertedClass::InitializeDynamicClass(Class, &ListDirectAssetsEmpty);
}
void DefaultCursor_C::InitializeDynamicClass(UDynamicClass* Class) {
  ConvertedClass::InitializeDynamicClass(Class, &ListDirectAssetsEmpty);
}
void HDRIBackdrop_C::InitializeDynamicClass(UDynamicClass* Class) {
  ConvertedClass::InitializeDynamicClass(Class, &ListDirectAssetsEmpty);
}
void SunSky_C::InitializeDynamicClass(UDynamicClass* Class) {
  ConvertedClass::InitializeDynamicClass(Class, &ListDirectAssetsEmpty);
}
void TextEditBeamCursor_C::InitializeDynamicClass(UDynamicClass* Class) {
  ConvertedClass::InitializeDynamicClass(Class, &ListDirectAssetsEmpty);
}

constinit const std::array<ConvertedEnumDescriptor, 5> ConvertedNiagaraEnums = {{
    {"/Niagara/Enums/ENiagara_Float4Channel", "ENiagara_Float4Channel", &GetNiagaraEnum<0>},
    {"/Niagara/Enums/ENiagaraCoordinateSpace", "ENiagaraCoordinateSpace", &GetNiagaraEnum<1>},
    {"/Niagara/Enums/ENiagaraExpansionMode", "ENiagaraExpansionMode", &GetNiagaraEnum<2>},
    {"/Niagara/Enums/ENiagaraOrientationAxis", "ENiagaraOrientationAxis", &GetNiagaraEnum<3>},
    {"/Niagara/Enums/ENiagaraRandomnessMode", "ENiagaraRandomnessMode", &GetNiagaraEnum<4>},
}};
