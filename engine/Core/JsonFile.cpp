#include "Core/JsonFile.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "Core/RegularFile.h"

namespace {

using nlohmann::json;

// Content files are small; anything larger is not one.
constexpr size_t MaxJsonFileBytes = 16 << 20;

// The library's own tree builder, with the depth bounded and the place of an error kept: the
// library reports a number out of range without a place unless its handler asks for it.
template <typename TJson>
class FBoundedJsonBuilder : public nlohmann::json_sax<TJson> {
  using Base = nlohmann::json_sax<TJson>;

 public:
  using typename Base::binary_t;
  using typename Base::number_float_t;
  using typename Base::number_integer_t;
  using typename Base::number_unsigned_t;
  using typename Base::string_t;

  explicit FBoundedJsonBuilder(TJson& Root) : Builder(Root, false) {}

  bool null() override { return Builder.null(); }
  bool boolean(bool Value) override { return Builder.boolean(Value); }
  bool number_integer(number_integer_t Value) override { return Builder.number_integer(Value); }
  bool number_unsigned(number_unsigned_t Value) override { return Builder.number_unsigned(Value); }
  bool number_float(number_float_t Value, const string_t& Text) override {
    return Builder.number_float(Value, Text);
  }
  bool string(string_t& Value) override { return Builder.string(Value); }
  bool binary(binary_t& Value) override { return Builder.binary(Value); }
  bool start_object(std::size_t Size) override { return Enter() && Builder.start_object(Size); }
  bool key(string_t& Value) override { return Builder.key(Value); }
  bool end_object() override { return Leave() && Builder.end_object(); }
  bool start_array(std::size_t Size) override { return Enter() && Builder.start_array(Size); }
  bool end_array() override { return Leave() && Builder.end_array(); }
  bool parse_error(std::size_t Offset, const std::string& LastToken,
                   const nlohmann::detail::exception& Error) override {
    const bool bSyntax = dynamic_cast<const nlohmann::detail::parse_error*>(&Error) != nullptr;
    // The library's messages start with "[json.exception.<kind>.<id>] "; a syntax error's go on
    // with "parse error at line L, column C: ", which the caller says in one form for every error.
    Failure = Error.what();
    auto DropThrough = [this](std::string_view Marker) {
      if (const size_t At = Failure.find(Marker); At != std::string::npos) {
        Failure.erase(0, At + Marker.size());
      }
    };
    DropThrough("] ");
    if (bSyntax) DropThrough(": ");
    // A syntax error is placed where reading stopped; a number out of range where it starts.
    FailureOffset = bSyntax ? Offset : Offset - std::min(Offset, LastToken.size());
    return false;
  }

  bool TooDeep() const { return bTooDeep; }
  const std::string& GetFailure() const { return Failure; }
  size_t GetFailureOffset() const { return FailureOffset; }

 private:
  bool Enter() {
    if (++Depth <= MaxJsonDepth) return true;
    bTooDeep = true;
    return false;
  }
  bool Leave() {
    --Depth;
    return true;
  }

  nlohmann::detail::json_sax_dom_parser<TJson> Builder;
  int Depth = 0;
  bool bTooDeep = false;
  std::string Failure;
  size_t FailureOffset = 0;
};

// Line and column (from 1) of a byte offset.
std::string Place(std::string_view Text, size_t Offset) {
  Offset = std::min(Offset, Text.size());
  const std::string_view Before = Text.substr(0, Offset);
  const size_t Line = size_t(std::count(Before.begin(), Before.end(), '\n')) + 1;
  const size_t LineStart = Before.rfind('\n');
  const size_t Column = Offset - (LineStart == std::string_view::npos ? 0 : LineStart + 1) + 1;
  return fmt::format("line {}, column {}", Line, Column);
}

// The offset of the bracket that opens level Depth; the text is valid up to it, so only
// strings need care.
size_t OffsetOfDepth(std::string_view Text, int Depth) {
  int Level = 0;
  bool bInString = false;
  for (size_t Index = 0; Index < Text.size(); ++Index) {
    const char C = Text[Index];
    if (bInString) {
      if (C == '\\')
        ++Index;
      else if (C == '"')
        bInString = false;
    } else if (C == '"') {
      bInString = true;
    } else if (C == '[' || C == '{') {
      if (++Level == Depth) return Index;
    } else if (C == ']' || C == '}') {
      --Level;
    }
  }
  return Text.size();
}

template <typename TJson>
bool ParseJson(std::string_view Text, TJson& OutValue, std::string& OutError) {
  TJson Root;
  FBoundedJsonBuilder<TJson> Builder(Root);
  if (!TJson::sax_parse(Text.begin(), Text.end(), &Builder)) {
    if (Builder.TooDeep()) {
      OutError = fmt::format("nested deeper than {} levels at {}", MaxJsonDepth,
                             Place(Text, OffsetOfDepth(Text, MaxJsonDepth + 1)));
    } else {
      OutError = fmt::format("malformed at {}: {}", Place(Text, Builder.GetFailureOffset()),
                             Builder.GetFailure());
    }
    return false;
  }
  OutValue = std::move(Root);
  return true;
}

template <typename TJson>
bool ReadJson(const std::string& Path, TJson& OutValue, std::string& OutError) {
  std::string Text;
  switch (ReadRegularFile(Path, Text, OutError, MaxJsonFileBytes)) {
    case EReadFileResult::Missing:
      OutError = "no such file";
      return false;
    case EReadFileResult::Failed:
      return false;
    case EReadFileResult::Read:
      break;
  }
  return ParseJson(Text, OutValue, OutError);
}

}  // namespace

bool ParseJsonText(std::string_view Text, json& OutValue, std::string& OutError) {
  return ParseJson(Text, OutValue, OutError);
}
bool ParseJsonText(std::string_view Text, nlohmann::ordered_json& OutValue, std::string& OutError) {
  return ParseJson(Text, OutValue, OutError);
}

bool ReadJsonFile(const std::string& Path, json& OutValue, std::string& OutError) {
  return ReadJson(Path, OutValue, OutError);
}
bool ReadJsonFile(const std::string& Path, nlohmann::ordered_json& OutValue,
                  std::string& OutError) {
  return ReadJson(Path, OutValue, OutError);
}
