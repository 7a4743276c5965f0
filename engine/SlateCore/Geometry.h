#pragma once
// FGeometry: a widget's rectangle in layout units (position of the top-left corner and size).

#include "Core/Math.h"

struct FGeometry {
  FVector2D Position;
  FVector2D Size;

  constexpr FGeometry() = default;
  constexpr FGeometry(FVector2D InPosition, FVector2D InSize)
      : Position(InPosition), Size(InSize) {}

  FVector2D GetBottomRight() const { return Position + Size; }
  FVector2D GetCenter() const { return Position + Size * 0.5f; }
  // Edges included, so that a point on the border of two widgets hits both.
  bool Contains(FVector2D Point) const {
    return Point.X >= Position.X && Point.Y >= Position.Y && Point.X <= Position.X + Size.X &&
           Point.Y <= Position.Y + Size.Y;
  }
  bool operator==(const FGeometry& O) const { return Position == O.Position && Size == O.Size; }
};
