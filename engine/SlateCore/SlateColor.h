#pragma once
// FSlateColor: a colour with the rule that says where it comes from.

#include <memory>

#include "Core/Math.h"
#include "CoreUObject/Class.h"

enum class ESlateColorStylingMode : uint8 {
  UseColor_Specified = 0,
  UseColor_Specified_Link = 1,
  UseColor_Foreground = 2,
  UseColor_Foreground_Subdued = 3,
};

struct FSlateColor {
  FSlateColor() = default;
  explicit FSlateColor(const FLinearColor& Color) : SpecifiedColor(Color) {}

  FLinearColor GetSpecifiedColor() const { return SpecifiedColor; }
  bool operator==(const FSlateColor& Other) const {
    return SpecifiedColor == Other.SpecifiedColor && ColorUseRule == Other.ColorUseRule &&
           LinkedSpecifiedColor == Other.LinkedSpecifiedColor;
  }
  static UScriptStruct* StaticStruct();

  // The engine default is magenta, so that an unset colour shows.
  FLinearColor SpecifiedColor{1, 0, 1, 1};
  ESlateColorStylingMode ColorUseRule = ESlateColorStylingMode::UseColor_Specified;
  std::shared_ptr<FLinearColor> LinkedSpecifiedColor;
};
