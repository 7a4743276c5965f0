/*
 * Small value types for positions, directions and colours, with the trigonometry that turns a
 * rotator into axes. Sizes and offsets are plain floats, while rotators hold degrees and are
 * converted to radians at each use. RotateVector builds the three world axes of a rotation, and
 * the right and up vectors are unit vectors passed through it. Vector computes the forward axis
 * alone.
 */
#pragma once
// Vectors, rotators and colours of the engine, in single precision.

#include <cmath>

struct FVector2D {
  float X = 0, Y = 0;
  constexpr FVector2D() = default;
  constexpr FVector2D(float InX, float InY) : X(InX), Y(InY) {}
  FVector2D operator+(const FVector2D& O) const { return {X + O.X, Y + O.Y}; }
  FVector2D operator-(const FVector2D& O) const { return {X - O.X, Y - O.Y}; }
  FVector2D operator*(float S) const { return {X * S, Y * S}; }
  // Exact comparison without tolerance; a NaN component makes a vector unequal even to itself.
  bool operator==(const FVector2D& O) const { return X == O.X && Y == O.Y; }
};

struct FVector {
  float X = 0, Y = 0, Z = 0;
  constexpr FVector() = default;
  constexpr FVector(float InX, float InY, float InZ) : X(InX), Y(InY), Z(InZ) {}
  FVector operator+(const FVector& O) const { return {X + O.X, Y + O.Y, Z + O.Z}; }
  FVector operator-(const FVector& O) const { return {X - O.X, Y - O.Y, Z - O.Z}; }
  FVector operator*(float S) const { return {X * S, Y * S, Z * S}; }
  FVector& operator+=(const FVector& O) { return *this = *this + O; }
  bool operator==(const FVector& O) const { return X == O.X && Y == O.Y && Z == O.Z; }
  float Size() const { return std::sqrt(X * X + Y * Y + Z * Z); }
  float SizeSquared() const { return X * X + Y * Y + Z * Z; }
  FVector GetSafeNormal() const {
    const float S = Size();
    // A vector no longer than 1e-8 gives the zero vector instead of a division by almost zero. (3,
    // 0, 4) has size 5 and gives (0.6, 0, 0.8).
    return S > 1e-8f ? *this * (1.0f / S) : FVector();
  }
  static constexpr FVector ZeroVector() { return {}; }
};

// Degrees: pitch about Y (up positive), yaw about Z, roll about X.
struct FRotator {
  float Pitch = 0, Yaw = 0, Roll = 0;
  constexpr FRotator() = default;
  constexpr FRotator(float InPitch, float InYaw, float InRoll)
      : Pitch(InPitch), Yaw(InYaw), Roll(InRoll) {}
  // Compares the stored angles, not the orientation: yaw 0 and yaw 360 are unequal.
  bool operator==(const FRotator& O) const {
    return Pitch == O.Pitch && Yaw == O.Yaw && Roll == O.Roll;
  }
  // Unit X axis of the rotation.
  FVector Vector() const;
  // World axes of the rotation: X forward, Y right, Z up.
  FVector GetForwardVector() const { return Vector(); }
  FVector GetRightVector() const;
  FVector GetUpVector() const;
  // Rotates a vector from local to world space.
  FVector RotateVector(const FVector& V) const;
};

struct FLinearColor {
  float R = 0, G = 0, B = 0, A = 1;
  constexpr FLinearColor() = default;
  constexpr FLinearColor(float InR, float InG, float InB, float InA = 1.0f)
      : R(InR), G(InG), B(InB), A(InA) {}
  bool operator==(const FLinearColor& O) const {
    return R == O.R && G == O.G && B == O.B && A == O.A;
  }
  static constexpr FLinearColor White() { return {1, 1, 1, 1}; }
  static constexpr FLinearColor Black() { return {0, 0, 0, 1}; }
};

constexpr float DegreesToRadians = 0.017453292f;

inline FVector FRotator::Vector() const {
  const float P = Pitch * DegreesToRadians, Y = Yaw * DegreesToRadians;
  // Roll turns about this axis and so has no part in it. Pitch 30 with yaw 0 gives about (0.866,
  // 0, 0.5).
  return {std::cos(P) * std::cos(Y), std::cos(P) * std::sin(Y), std::sin(P)};
}

inline FVector FRotator::RotateVector(const FVector& V) const {
  const float SP = std::sin(Pitch * DegreesToRadians), CP = std::cos(Pitch * DegreesToRadians);
  const float SY = std::sin(Yaw * DegreesToRadians), CY = std::cos(Yaw * DegreesToRadians);
  const float SR = std::sin(Roll * DegreesToRadians), CR = std::cos(Roll * DegreesToRadians);
  // The result is the sum of the world axes weighted by the local components. With yaw 90 alone,
  // XAxis is (0, 1, 0) and YAxis is (-1, 0, 0), so local (1, 0, 0) becomes world (0, 1, 0). XAxis
  // must stay equal to what Vector returns.
  const FVector XAxis{CP * CY, CP * SY, SP};
  const FVector YAxis{SR * SP * CY - CR * SY, SR * SP * SY + CR * CY, -SR * CP};
  const FVector ZAxis{-(CR * SP * CY + SR * SY), CY * SR - CR * SP * SY, CR * CP};
  return XAxis * V.X + YAxis * V.Y + ZAxis * V.Z;
}

inline FVector FRotator::GetRightVector() const {
  return RotateVector({0, 1, 0});
}
inline FVector FRotator::GetUpVector() const {
  return RotateVector({0, 0, 1});
}
