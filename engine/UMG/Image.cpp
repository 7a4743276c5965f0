/*
 * Sets the image's brush from a texture, copies its look to a duplicate and reports the brush's
 * resource to the collector.
 */
#include "UMG/Image.h"

#include "CoreUObject/GarbageCollection.h"
#include "Engine/Assets.h"
#include "UMG/WidgetTree.h"

IMPLEMENT_ENGINE_CLASS(UImage, "/Script/UMG", "Image", 0, "Engine")

void UImage::SetBrushFromTexture(UTexture2D* Texture, bool bMatchSize) {
  Brush.ResourceObject = Texture;
  // A null texture has no size to read, so the brush keeps its earlier ImageSize.
  if (Texture && bMatchSize)
    Brush.ImageSize = FVector2D(float(Texture->SizeX), float(Texture->SizeY));
  InvalidateLayout();
}

void UImage::CopyFrom(const UVisual& Source, FDuplicationMap& Map) {
  Super::CopyFrom(Source, Map);
  const auto& From = static_cast<const UImage&>(Source);
  Brush = From.Brush;
  ColorAndOpacity = From.ColorAndOpacity;
}

void UImage::ReportNativeReferences(FReferenceCollector& Collector) {
  // This keeps the resource from being freed while the image uses it.
  Collector.AddReferencedObject(Brush.ResourceObject);
  Super::ReportNativeReferences(Collector);
}
