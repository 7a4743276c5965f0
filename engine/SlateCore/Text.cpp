/*
 * Builds texts by moving the given strings in. A plain text leaves namespace and key empty, which
 * is what makes IsLocalizable false for it.
 */
#include "SlateCore/Text.h"

#include <utility>

FText FText::FromString(std::string Source) {
  FText Text;
  Text.SourceString = std::move(Source);
  return Text;
}

FText FText::AsLocalizable(std::string Namespace, std::string Key, std::string Source) {
  FText Text;
  Text.Namespace = std::move(Namespace);
  Text.Key = std::move(Key);
  Text.SourceString = std::move(Source);
  return Text;
}

// One shared object, so callers can hold the reference.
const FText& FText::GetEmpty() {
  static const FText Empty;
  return Empty;
}
