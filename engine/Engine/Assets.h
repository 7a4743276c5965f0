/*
 * Declares content objects as mostly plain data holders in three small families (textures, sounds,
 * materials) plus fonts, meshes, sound classes and colour curves. Code that uses an asset holds a
 * pointer to the family's base, as a mesh slot does with UMaterialInterface, and so accepts each
 * concrete kind. Public fields start at neutral defaults and are filled in from outside.
 */
#pragma once
// Content objects that the catalogue describes: textures, fonts, sounds, materials, meshes.

#include <string>

#include "Core/Math.h"
#include "CoreUObject/Class.h"

class UTexture : public UObject {
  DECLARE_ENGINE_CLASS(UTexture, UObject)
};

class UTexture2D : public UTexture {
  DECLARE_ENGINE_CLASS(UTexture2D, UTexture)
 public:
  int32 SizeX = 0, SizeY = 0;
};

class UTextureCube : public UTexture {
  DECLARE_ENGINE_CLASS(UTextureCube, UTexture)
};

class UFont : public UObject {
  DECLARE_ENGINE_CLASS(UFont, UObject)
 public:
  TArray<FName> Typefaces;
  bool HasTypeface(FName Name) const;
};

class USoundBase : public UObject {
  DECLARE_ENGINE_CLASS(USoundBase, UObject)
 public:
  // Seconds of one play; a looping sound plays until it is stopped.
  float Duration = 0;
  // When set, Duration is the length of one round, at which the playback time wraps, and no longer
  // an end.
  bool bLooping = false;
};

class USoundWave : public USoundBase {
  DECLARE_ENGINE_CLASS(USoundWave, USoundBase)
};

class USoundCue : public USoundBase {
  DECLARE_ENGINE_CLASS(USoundCue, USoundBase)
};

class USoundClass : public UObject {
  DECLARE_ENGINE_CLASS(USoundClass, UObject)
};

class UMaterialInterface : public UObject {
  DECLARE_ENGINE_CLASS(UMaterialInterface, UObject)
};

class UMaterial : public UMaterialInterface {
  DECLARE_ENGINE_CLASS(UMaterial, UMaterialInterface)
};

class UMaterialInstanceConstant : public UMaterialInterface {
  DECLARE_ENGINE_CLASS(UMaterialInstanceConstant, UMaterialInterface)
};

class UStaticMesh : public UObject {
  DECLARE_ENGINE_CLASS(UStaticMesh, UObject)
 public:
  void ReportNativeReferences(FReferenceCollector& Collector) override;
  struct FStaticMaterial {
    FName MaterialSlotName;
    // Does not own the material; ReportNativeReferences reports it to the collector. Null while
    // the slot has no material.
    UMaterialInterface* MaterialInterface = nullptr;
  };
  TArray<FStaticMaterial> StaticMaterials;
  // The mesh's bounding box in its own space.
  FVector BoundsMin, BoundsMax;
  // Starts false, so a mesh whose box was not filled in can be told from one with real bounds.
  bool bHasBounds = false;
};

class UCurveLinearColor : public UObject {
  DECLARE_ENGINE_CLASS(UCurveLinearColor, UObject)
};
