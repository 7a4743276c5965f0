/*
 * Registers the content classes with the object system and supplies the few methods that need more
 * than their header. The texture, sound and material bases are registered abstract, so only their
 * concrete subclasses are meant to be instantiated. The one link between these objects that is
 * handled here runs from a mesh to its materials, which it reports to the garbage collector.
 */
#include "Engine/Assets.h"
#include "CoreUObject/GarbageCollection.h"

#include <algorithm>

IMPLEMENT_ENGINE_CLASS(UTexture, "/Script/Engine", "Texture", CLASS_Abstract, "Engine")
IMPLEMENT_ENGINE_CLASS(UTexture2D, "/Script/Engine", "Texture2D", CLASS_None, "Engine")
IMPLEMENT_ENGINE_CLASS(UTextureCube, "/Script/Engine", "TextureCube", CLASS_None, "Engine")
IMPLEMENT_ENGINE_CLASS(UFont, "/Script/Engine", "Font", CLASS_None, "Engine")
IMPLEMENT_ENGINE_CLASS(USoundBase, "/Script/Engine", "SoundBase", CLASS_Abstract, "Engine")
IMPLEMENT_ENGINE_CLASS(USoundWave, "/Script/Engine", "SoundWave", CLASS_None, "Engine")
IMPLEMENT_ENGINE_CLASS(USoundCue, "/Script/Engine", "SoundCue", CLASS_None, "Engine")
IMPLEMENT_ENGINE_CLASS(USoundClass, "/Script/Engine", "SoundClass", CLASS_None, "Engine")
IMPLEMENT_ENGINE_CLASS(UMaterialInterface, "/Script/Engine", "MaterialInterface", CLASS_Abstract,
                       "Engine")
IMPLEMENT_ENGINE_CLASS(UMaterial, "/Script/Engine", "Material", CLASS_None, "Engine")
IMPLEMENT_ENGINE_CLASS(UMaterialInstanceConstant, "/Script/Engine", "MaterialInstanceConstant",
                       CLASS_None, "Engine")
IMPLEMENT_ENGINE_CLASS(UStaticMesh, "/Script/Engine", "StaticMesh", CLASS_None, "Engine")
IMPLEMENT_ENGINE_CLASS(UCurveLinearColor, "/Script/Engine", "CurveLinearColor", CLASS_None,
                       "Engine")

bool UFont::HasTypeface(FName Name) const {
  // A linear search by name; an empty list gives false.
  return std::find(Typefaces.begin(), Typefaces.end(), Name) != Typefaces.end();
}

// The material pointers sit in plain structs inside an array, so this override is what tells the
// collector about them; a new object pointer in FStaticMaterial needs a line here too.
void UStaticMesh::ReportNativeReferences(FReferenceCollector& Collector) {
  for (FStaticMaterial& Material : StaticMaterials) {
    Collector.AddReferencedObject(Material.MaterialInterface);
  }
  Super::ReportNativeReferences(Collector);
}
