#pragma once
// Letter case folded for ASCII only, with no locale taking part: how the engine compares names,
// console commands, settings keys and map names.

#include <cstddef>
#include <string>
#include <string_view>

constexpr char FoldAsciiCase(char C) {
  return C >= 'A' && C <= 'Z' ? char(C - 'A' + 'a') : C;
}

inline std::string ToLowerAscii(std::string_view Text) {
  std::string Lower(Text);
  for (char& C : Lower) C = FoldAsciiCase(C);
  return Lower;
}

// Negative, zero or positive as A sorts before, with or after B, letter case aside.
constexpr int CompareTextIgnoreCase(std::string_view A, std::string_view B) {
  const size_t Shared = A.size() < B.size() ? A.size() : B.size();
  for (size_t Index = 0; Index < Shared; ++Index) {
    const auto CA = static_cast<unsigned char>(FoldAsciiCase(A[Index]));
    const auto CB = static_cast<unsigned char>(FoldAsciiCase(B[Index]));
    if (CA != CB) return CA < CB ? -1 : 1;
  }
  return A.size() == B.size() ? 0 : (A.size() < B.size() ? -1 : 1);
}

constexpr bool EqualsIgnoreCase(std::string_view A, std::string_view B) {
  return A.size() == B.size() && CompareTextIgnoreCase(A, B) == 0;
}

// Hash and equality for unordered containers whose text keys compare without letter case:
// FNV-1a over the folded bytes, so texts equal but for case hash alike, with no lowered copy.
struct FIgnoreCaseHash {
  constexpr size_t operator()(std::string_view Text) const noexcept {
    unsigned long long Hash = 14695981039346656037ull;
    for (const char C : Text) {
      Hash = (Hash ^ static_cast<unsigned char>(FoldAsciiCase(C))) * 1099511628211ull;
    }
    return size_t(Hash);
  }
};
struct FIgnoreCaseEqual {
  constexpr bool operator()(std::string_view A, std::string_view B) const noexcept {
    return EqualsIgnoreCase(A, B);
  }
};
