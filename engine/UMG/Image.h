#pragma once
// The image: a brush (usually a texture) drawn in the widget's rectangle.

#include "UMG/Widget.h"

class UTexture2D;

class UImage : public UWidget {
  DECLARE_ENGINE_CLASS(UImage, UWidget)
 public:
  void ReportNativeReferences(FReferenceCollector& Collector) override;
  void SetBrush(const FSlateBrush& InBrush) { SetLayoutValue(Brush, InBrush); }
  // Shows the texture; with bMatchSize the brush takes the texture's size.
  void SetBrushFromTexture(UTexture2D* Texture, bool bMatchSize = false);
  void SetColorAndOpacity(const FLinearColor& Color) { ColorAndOpacity = Color; }

  void CopyFrom(const UVisual& Source, FDuplicationMap& Map) override;
  FVector2D ComputeDesiredSize(const FWidgetLayout&) const override { return Brush.ImageSize; }
  bool IsPainted() const override { return Brush.DrawAs != ESlateBrushDrawType::NoDrawType; }

  FSlateBrush Brush;
  FLinearColor ColorAndOpacity = FLinearColor::White();
};
