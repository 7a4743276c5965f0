/*
 * Registers five empty classes and supplies five enumeration objects, all found by package path.
 * Each class pairs a rows block, which adds its path to the shared defaults, with a
 * DEFINE_CONVERTED_CLASS line. The enumerations take another route: a table row holds a getter,
 * and the getter reads its own row back to find or create the object.
 */
#include "EngineContent/ConvertedEngineContent.h"

#include "CoreUObject/Package.h"

namespace {
// An enumeration stands in as a bare field object of its name in its package.
UObject* FindOrCreateEnumObject(const ConvertedEnumDescriptor& Enum) {
  UPackage* Package = FindOrCreateTypePackage(Enum.PackagePath);
  const FName Name(Enum.EnumName);
  // Looking first makes repeated calls return one object per package and name instead of creating
  // a second.
  if (UObject* Found = StaticFindObjectFast(UField::StaticClass(), Package, Name)) return Found;
  // A plain UField carries no enumerator names or values; only its name and package identify it.
  return NewObject<UField>(Package, Name, RF_Public | RF_Standalone | RF_MarkAsNative);
}

// The row number is a template argument because GetEnumObject takes none: GetNiagaraEnum<2> reads
// the third row, ENiagaraExpansionMode. A row that moves needs its getter's number changed with
// it.
template <size_t Index>
UObject* GetNiagaraEnum() {
  return FindOrCreateEnumObject(ConvertedNiagaraEnums[Index]);
}
}  // namespace

// Platform content: no rows but the path, and the module's shared empty lister.
template <typename T>
struct EngineContentRows : ConvertedClass::DefaultRows<T> {
  static constexpr DependencyListerType SharedDependencyLister = &ListDirectAssetsEmpty;
};

CONVERTED_CLASS_ROWS_FROM(BP_Sky_Sphere_C, EngineContentRows<BP_Sky_Sphere_C>) {
  static constexpr const char* PackagePath = "/Engine/EngineSky/BP_Sky_Sphere";
};
DEFINE_CONVERTED_CLASS(BP_Sky_Sphere_C)

CONVERTED_CLASS_ROWS_FROM(DefaultCursor_C, EngineContentRows<DefaultCursor_C>) {
  static constexpr const char* PackagePath = "/PixelStreaming/DefaultCursor";
};
DEFINE_CONVERTED_CLASS(DefaultCursor_C)

CONVERTED_CLASS_ROWS_FROM(HDRIBackdrop_C, EngineContentRows<HDRIBackdrop_C>) {
  static constexpr const char* PackagePath = "/HDRIBackdrop/Blueprints/HDRIBackdrop";
};
DEFINE_CONVERTED_CLASS(HDRIBackdrop_C)

CONVERTED_CLASS_ROWS_FROM(SunSky_C, EngineContentRows<SunSky_C>) {
  static constexpr const char* PackagePath = "/SunPosition/SunSky";
};
DEFINE_CONVERTED_CLASS(SunSky_C)

CONVERTED_CLASS_ROWS_FROM(TextEditBeamCursor_C, EngineContentRows<TextEditBeamCursor_C>) {
  static constexpr const char* PackagePath = "/PixelStreaming/TextEditBeamCursor";
};
DEFINE_CONVERTED_CLASS(TextEditBeamCursor_C)

constinit const std::array<ConvertedEnumDescriptor, 5> ConvertedNiagaraEnums = {{
    {"/Niagara/Enums/ENiagara_Float4Channel", "ENiagara_Float4Channel", &GetNiagaraEnum<0>},
    {"/Niagara/Enums/ENiagaraCoordinateSpace", "ENiagaraCoordinateSpace", &GetNiagaraEnum<1>},
    {"/Niagara/Enums/ENiagaraExpansionMode", "ENiagaraExpansionMode", &GetNiagaraEnum<2>},
    {"/Niagara/Enums/ENiagaraOrientationAxis", "ENiagaraOrientationAxis", &GetNiagaraEnum<3>},
    {"/Niagara/Enums/ENiagaraRandomnessMode", "ENiagaraRandomnessMode", &GetNiagaraEnum<4>},
}};
