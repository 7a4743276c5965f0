#pragma once
// Value types of the widget toolkit: visibility, margins, alignment, brushes, fonts, sounds and
// the button style.

#include <string_view>

#include "Core/Math.h"
#include "CoreUObject/Object.h"
#include "SlateCore/Geometry.h"
#include "SlateCore/SlateColor.h"
#include "SlateCore/Text.h"

enum class ESlateVisibility : uint8 {
  Visible = 0,
  Collapsed = 1,
  Hidden = 2,
  HitTestInvisible = 3,
  SelfHitTestInvisible = 4,
};
std::string_view ToString(ESlateVisibility Visibility);
// Drawn (Visible, HitTestInvisible or SelfHitTestInvisible), as opposed to Hidden or Collapsed.
inline bool IsDrawnVisibility(ESlateVisibility Visibility) {
  return Visibility != ESlateVisibility::Collapsed && Visibility != ESlateVisibility::Hidden;
}

// Space around a widget: (Left, Top, Right, Bottom).
struct FMargin {
  float Left = 0, Top = 0, Right = 0, Bottom = 0;

  constexpr FMargin() = default;
  constexpr explicit FMargin(float Uniform)
      : Left(Uniform), Top(Uniform), Right(Uniform), Bottom(Uniform) {}
  constexpr FMargin(float Horizontal, float Vertical)
      : Left(Horizontal), Top(Vertical), Right(Horizontal), Bottom(Vertical) {}
  constexpr FMargin(float InLeft, float InTop, float InRight, float InBottom)
      : Left(InLeft), Top(InTop), Right(InRight), Bottom(InBottom) {}

  FVector2D GetDesiredSize() const { return {Left + Right, Top + Bottom}; }
  bool operator==(const FMargin& O) const {
    return Left == O.Left && Top == O.Top && Right == O.Right && Bottom == O.Bottom;
  }
};

enum EHorizontalAlignment : uint8 {
  HAlign_Fill = 0,
  HAlign_Left = 1,
  HAlign_Center = 2,
  HAlign_Right = 3,
};

enum EVerticalAlignment : uint8 {
  VAlign_Fill = 0,
  VAlign_Top = 1,
  VAlign_Center = 2,
  VAlign_Bottom = 3,
};

enum class ESlateSizeRule : uint8 {
  Automatic = 0,
  Fill = 1,
};

// How much of a box panel's length a child takes: its desired size, or a share of what is left.
struct FSlateChildSize {
  float Value = 1.0f;
  ESlateSizeRule SizeRule = ESlateSizeRule::Fill;

  constexpr FSlateChildSize() = default;
  constexpr explicit FSlateChildSize(ESlateSizeRule InRule) : SizeRule(InRule) {}
  bool operator==(const FSlateChildSize& O) const {
    return Value == O.Value && SizeRule == O.SizeRule;
  }
};

enum class ESlateBrushDrawType : uint8 {
  NoDrawType = 0,
  Box = 1,
  Border = 2,
  Image = 3,
  RoundedBox = 4,
};

// How an image or a background is drawn.
struct FSlateBrush {
  FVector2D ImageSize{32, 32};
  FMargin Margin;
  FSlateColor TintColor{FLinearColor::White()};
  UObject* ResourceObject = nullptr;
  FName ResourceName;
  ESlateBrushDrawType DrawAs = ESlateBrushDrawType::Image;

  UObject* GetResourceObject() const { return ResourceObject; }
  void SetResourceObject(UObject* Object) { ResourceObject = Object; }
};

struct FSlateFontInfo {
  UObject* FontObject = nullptr;
  FName TypefaceFontName;
  int32 Size = 24;
};

struct FSlateSound {
  UObject* ResourceObject = nullptr;

  UObject* GetResourceObject() const { return ResourceObject; }
  void SetResourceObject(UObject* Object) { ResourceObject = Object; }
};

// The look of a button in each state and the sounds it plays.
struct FButtonStyle {
  FSlateBrush Normal;
  FSlateBrush Hovered;
  FSlateBrush Pressed;
  FSlateBrush Disabled;
  FMargin NormalPadding;
  FMargin PressedPadding;
  FSlateSound PressedSlateSound;
  FSlateSound HoveredSlateSound;
};

enum class ETextJustify : uint8 {
  Left = 0,
  Center = 1,
  Right = 2,
};
