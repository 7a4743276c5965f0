#pragma once
// FText: a displayed text, either a plain string or a localisable text made from a namespace, a
// key and its source string. This engine shows the source string in every culture.

#include <string>

class FText {
 public:
  FText() = default;

  static FText FromString(std::string Source);
  static FText AsLocalizable(std::string Namespace, std::string Key, std::string Source);
  static const FText& GetEmpty();

  // The displayed string.
  const std::string& ToString() const { return SourceString; }
  const std::string& GetSourceString() const { return SourceString; }
  const std::string& GetNamespace() const { return Namespace; }
  const std::string& GetKey() const { return Key; }
  bool IsEmpty() const { return SourceString.empty(); }
  bool IsLocalizable() const { return !Key.empty(); }

  // Same displayed string.
  bool EqualTo(const FText& Other) const { return SourceString == Other.SourceString; }
  // Same namespace, key and source string.
  bool IdenticalTo(const FText& Other) const {
    return Namespace == Other.Namespace && Key == Other.Key && SourceString == Other.SourceString;
  }

 private:
  std::string Namespace;
  std::string Key;
  std::string SourceString;
};
