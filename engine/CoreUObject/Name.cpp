#include "CoreUObject/Name.h"

#include <cctype>
#include <deque>
#include <mutex>
#include <unordered_map>

namespace {

// Entry 0 is the empty text (None). Entries are never removed, so views stay valid.
class FNameTable {
 public:
  static FNameTable& Get() {
    static FNameTable Table;
    return Table;
  }

  uint32 Find(std::string_view Text, bool bAdd, bool bCaseSensitive) {
    std::lock_guard Lock(Mutex);
    std::string Key = bCaseSensitive ? std::string(Text) : ToLowerAscii(Text);
    auto& Index = bCaseSensitive ? DisplayIndices : ComparisonIndices;
    if (auto It = Index.find(Key); It != Index.end()) return It->second;
    if (!bAdd) return UINT32_MAX;
    Entries.emplace_back(bCaseSensitive ? std::move(Key) : std::string(Text));
    uint32 NewIndex = uint32(Entries.size() - 1);
    Index.emplace(bCaseSensitive ? Entries.back() : ToLowerAscii(Text), NewIndex);
    return NewIndex;
  }

  std::string_view Text(uint32 Index) {
    std::lock_guard Lock(Mutex);
    return Entries[Index];
  }

 private:
  FNameTable() {
    Entries.emplace_back();
    ComparisonIndices.emplace("", 0);
    DisplayIndices.emplace("", 0);
  }
  std::mutex Mutex;
  std::deque<std::string> Entries;
  std::unordered_map<std::string, uint32> ComparisonIndices;
  std::unordered_map<std::string, uint32> DisplayIndices;
};

constexpr int32 MaxSuffixDigits = 10;

}  // namespace

int32 ParseNameNumberSuffix(const char* Text, int32 Length) {
  if (!Text || Length <= 0) return 0;
  int32 Digits = 0;
  while (Digits < Length && std::isdigit(static_cast<unsigned char>(Text[Length - 1 - Digits]))) {
    ++Digits;
  }
  const int32 FirstDigit = Length - Digits;
  if (Digits == 0 || Digits > MaxSuffixDigits || FirstDigit < 2 || Text[FirstDigit - 1] != '_') {
    return 0;
  }
  if (Digits > 1 && Text[FirstDigit] == '0') return 0;
  int64 Value = 0;
  for (int32 I = FirstDigit; I < Length; ++I) Value = Value * 10 + (Text[I] - '0');
  if (Value >= INT32_MAX) return 0;
  return int32(Value + 1);
}

FName::FName(std::string_view Text, EFindName FindType) {
  if (Text.empty() || CompareTextIgnoreCase(Text, "None") == 0) return;
  const int32 Suffix = ParseNameNumberSuffix(Text.data(), int32(Text.size()));
  std::string_view Plain = Text;
  if (Suffix != 0) Plain = Text.substr(0, Text.rfind('_'));
  FNameTable& Table = FNameTable::Get();
  const uint32 Comparison = Table.Find(Plain, FindType == FNAME_Add, false);
  if (Comparison == UINT32_MAX) return;
  ComparisonIndex = Comparison;
  DisplayIndex = Table.Find(Plain, true, true);
  Number = Suffix;
}

FName::FName(std::string_view PlainName, int32 InNumber) {
  if (!PlainName.empty()) {
    FNameTable& Table = FNameTable::Get();
    ComparisonIndex = Table.Find(PlainName, true, false);
    DisplayIndex = Table.Find(PlainName, true, true);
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
