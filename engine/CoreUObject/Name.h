#pragma once
// FName: interned, case-insensitive names with an instance number split off a trailing "_<digits>".

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "Core/TextCase.h"

using int32 = int32_t;
using uint8 = uint8_t;
using int16 = int16_t;
using uint16 = uint16_t;
using uint32 = uint32_t;
using uint64 = uint64_t;
using int64 = int64_t;

enum EFindName { FNAME_Find = 0, FNAME_Add = 1 };

// Instance number of a trailing "_" plus digits, plus one; 0 when the text has none.
// Digits with a leading zero ("_01") are no instance number.
int32 ParseNameNumberSuffix(const char* Text, int32 Length);

class FName {
 public:
  FName() = default;
  FName(std::string_view Text, EFindName FindType = FNAME_Add);
  FName(const char* Text, EFindName FindType = FNAME_Add)
      : FName(std::string_view(Text ? Text : ""), FindType) {}
  FName(const std::string& Text, EFindName FindType = FNAME_Add)
      : FName(std::string_view(Text), FindType) {}
  // A plain base with an explicit instance number (number 0 means none).
  FName(std::string_view PlainName, int32 Number);

  bool IsNone() const { return ComparisonIndex == 0 && Number == 0; }
  std::string ToString() const;
  std::string GetPlainNameString() const;
  int32 GetNumber() const { return Number; }
  uint32 GetComparisonIndex() const { return ComparisonIndex; }

  bool operator==(const FName& Other) const {
    return ComparisonIndex == Other.ComparisonIndex && Number == Other.Number;
  }
  bool operator!=(const FName& Other) const { return !(*this == Other); }
  // Case-insensitive lexical order of the full texts.
  static int Compare(const FName& A, const FName& B);

 private:
  uint32 ComparisonIndex = 0;  // entry of the lower-cased plain name; 0 is None
  uint32 DisplayIndex = 0;     // entry of the plain name as first spelled here
  int32 Number = 0;
};

template <>
struct std::hash<FName> {
  size_t operator()(const FName& Name) const noexcept {
    return (size_t(Name.GetComparisonIndex()) << 20) ^ size_t(Name.GetNumber());
  }
};

inline const FName NAME_None;
