#pragma once
// The spacer: empty space of a given size.

#include "UMG/Widget.h"

class USpacer : public UWidget {
  DECLARE_ENGINE_CLASS(USpacer, UWidget)
 public:
  USpacer();
  void SetSize(FVector2D InSize) { SetLayoutValue(Size, InSize); }

  void CopyFrom(const UVisual& Source, FDuplicationMap& Map) override;
  FVector2D ComputeDesiredSize(const FWidgetLayout&) const override { return Size; }

  FVector2D Size{1, 1};
};
