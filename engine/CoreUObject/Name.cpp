/*
 * Interns name texts in one process-wide table and converts between text and FName. The text
 * constructor splits off a trailing instance number, then asks the table for two indices: one
 * shared by spellings that differ only in case, which equality uses, and one for this exact
 * spelling, which printing uses. ToString joins the spelling and the number again. A mutex guards
 * the table's look-ups and additions.
 */
#include "CoreUObject/Name.h"

#include <cctype>
#include <deque>
#include <mutex>
#include <unordered_map>

namespace {

// Entry 0 is the empty text (None). Entries are never removed, so the views that key the
// indices stay valid.
class FNameTable {
 public:
  static FNameTable& Get() {
    static FNameTable Table;
    return Table;
  }

  // The comparison entry (any spelling) and the display entry (this spelling) of the text;
  // false when it is not there and may not be added. A spelling met before is found by one
  // exact lookup.
  bool Find(std::string_view Text, bool bAdd, uint32& OutComparison, uint32& OutDisplay) {
    std::lock_guard Lock(Mutex);
    if (auto Display = DisplayIndices.find(Text); Display != DisplayIndices.end()) {
      OutDisplay = Display->second.Display;
      OutComparison = Display->second.Comparison;
      return true;
    }
    // A new spelling of a known name gets its own entry even when bAdd is false. With "Door" at
    // entry 5, "DOOR" may become display 6 with comparison 5, so the two compare equal but print
    // differently.
    auto Comparison = ComparisonIndices.find(Text);
    if (Comparison == ComparisonIndices.end()) {
      if (!bAdd) return false;
      const uint32 NewIndex = Add(Text);
      // The key must view the stored string, not the caller's Text, which may be gone later.
      // Appending to a deque moves no element, so earlier keys stay valid.
      Comparison = ComparisonIndices.emplace(Entries.back(), NewIndex).first;
      DisplayIndices.emplace(Entries.back(), FSpelling{NewIndex, NewIndex});
      OutComparison = OutDisplay = NewIndex;
      return true;
    }
    OutComparison = Comparison->second;
    OutDisplay = Add(Text);
    DisplayIndices.emplace(Entries.back(), FSpelling{OutDisplay, OutComparison});
    return true;
  }

  std::string_view Text(uint32 Index) {
    std::lock_guard Lock(Mutex);
    return Entries[Index];
  }

 private:
  FNameTable() {
    // Room for the names a start makes, so that interning them grows no index.
    constexpr size_t ExpectedNames = 8192;
    ComparisonIndices.reserve(ExpectedNames);
    DisplayIndices.reserve(ExpectedNames);
    Entries.emplace_back();
    ComparisonIndices.emplace(Entries.back(), 0);
    DisplayIndices.emplace(Entries.back(), FSpelling{0, 0});
  }
  uint32 Add(std::string_view Text) {
    Entries.emplace_back(Text);
    return uint32(Entries.size() - 1);
  }
  std::mutex Mutex;
  std::deque<std::string> Entries;
  std::unordered_map<std::string_view, uint32, FIgnoreCaseHash, FIgnoreCaseEqual> ComparisonIndices;
  struct FSpelling {
    uint32 Display;
    uint32 Comparison;
  };
  std::unordered_map<std::string_view, FSpelling> DisplayIndices;
};

constexpr int32 MaxSuffixDigits = 10;

}  // namespace

// The result is the number plus one, leaving 0 for "no suffix": "Door_7" gives 8 and "Door_0"
// gives 1.
int32 ParseNameNumberSuffix(const char* Text, int32 Length) {
  if (!Text || Length <= 0) return 0;
  int32 Digits = 0;
  while (Digits < Length && std::isdigit(static_cast<unsigned char>(Text[Length - 1 - Digits]))) {
    ++Digits;
  }
  const int32 FirstDigit = Length - Digits;
  // At least one character must precede the underscore, so "_7" is a plain name. Ten digits cannot
  // overflow the int64 below.
  if (Digits == 0 || Digits > MaxSuffixDigits || FirstDigit < 2 || Text[FirstDigit - 1] != '_') {
    return 0;
  }
  // Were "Door_07" split, it would become the same name as "Door_7" and lose its zero when
  // printed.
  if (Digits > 1 && Text[FirstDigit] == '0') return 0;
  int64 Value = 0;
  for (int32 I = FirstDigit; I < Length; ++I) Value = Value * 10 + (Text[I] - '0');
  // 2147483647 stays part of the plain text, as adding one would overflow int32.
  if (Value >= INT32_MAX) return 0;
  return int32(Value + 1);
}

FName::FName(std::string_view Text, EFindName FindType) {
  if (Text.empty() || EqualsIgnoreCase(Text, "None")) return;
  const int32 Suffix = ParseNameNumberSuffix(Text.data(), int32(Text.size()));
  std::string_view Plain = Text;
  if (Suffix != 0) Plain = Text.substr(0, Text.rfind('_'));
  uint32 Comparison = 0, Display = 0;
  // With FNAME_Find an unknown base leaves the whole name None, the parsed number included.
  if (!FNameTable::Get().Find(Plain, FindType == FNAME_Add, Comparison, Display)) return;
  ComparisonIndex = Comparison;
  DisplayIndex = Display;
  Number = Suffix;
}

// Text is not parsed here, and the number is the stored form: ("Door", 8) prints as "Door_7".
FName::FName(std::string_view PlainName, int32 InNumber) {
  if (!PlainName.empty()) {
    FNameTable::Get().Find(PlainName, true, ComparisonIndex, DisplayIndex);
  }
  Number = InNumber;
}

std::string FName::GetPlainNameString() const {
  return std::string(FNameTable::Get().Text(DisplayIndex));
}

std::string FName::ToString() const {
  if (IsNone()) return "None";
  std::string Text = GetPlainNameString();
  if (Number != 0) Text += "_" + std::to_string(Number - 1);
  return Text;
}

int FName::Compare(const FName& A, const FName& B) {
  return CompareTextIgnoreCase(A.ToString(), B.ToString());
}
