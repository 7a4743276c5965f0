#pragma once
// Stand-ins for the engine's and its plugins' own converted content that the module carries
// (sky sphere, sun sky, HDRI backdrop, the Pixel Streaming cursors, five Niagara enumerations):
// empty classes and enumeration objects under their package paths, registered like the game's.

#include <array>

#include "Engine/Actor.h"
#include "Shared/Runtime/ConvertedClass.h"
#include "UMG/UserWidget.h"

class BP_Sky_Sphere_C : public AActor {
  CONVERTED_CLASS_BODY(BP_Sky_Sphere_C, AActor)
};

class DefaultCursor_C : public UConvertedWidget {
  CONVERTED_CLASS_BODY(DefaultCursor_C, UConvertedWidget)
};

class HDRIBackdrop_C : public AActor {
  CONVERTED_CLASS_BODY(HDRIBackdrop_C, AActor)
};

class SunSky_C : public AActor {
  CONVERTED_CLASS_BODY(SunSky_C, AActor)
};

class TextEditBeamCursor_C : public UConvertedWidget {
  CONVERTED_CLASS_BODY(TextEditBeamCursor_C, UConvertedWidget)
};

// A converted enumeration: filed with a getter only.
struct ConvertedEnumDescriptor {
  const char* PackagePath;
  const char* EnumName;
  UObject* (*GetEnumObject)();
};

// The Niagara enumerations, in name order.
extern const std::array<ConvertedEnumDescriptor, 5> ConvertedNiagaraEnums;
