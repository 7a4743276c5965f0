/*
 * Reads axis mappings from an input ini file into a list. LoadAxisMappings loads the file,
 * ReadAxisMappings walks its array lines in order, and ParseAxisKeyMapping checks one struct
 * value. A bad line costs that line alone; failure to load the file fails the whole call. One
 * warning counter is shared by the ini reader's bad lines and the mapping errors.
 */
#include "Engine/InputSettings.h"

#include <algorithm>
#include <cctype>

#include "Core/IniFile.h"
#include "Core/Log.h"
#include "Core/TextCase.h"

namespace {

constexpr const char* LogCategory = "LogInput";
constexpr const char* InputSection = "/Script/Engine.InputSettings";
constexpr const char* AxisMappingsKey = "AxisMappings";
// A damaged file is reported line by line up to this many; the rest are counted.
constexpr int MaxLineWarnings = 20;

// The lambda takes unsigned char because std::isalnum is undefined for negative char values.
bool IsKeyName(std::string_view Name) {
  return !Name.empty() &&
         std::ranges::all_of(Name, [](unsigned char C) { return std::isalnum(C) || C == '_'; });
}

// Scale is part of the identity, so one key mapped to the same axis at 1 and at -1 counts as two
// mappings.
bool SameMapping(const FInputAxisKeyMapping& A, const FInputAxisKeyMapping& B) {
  return A.AxisName == B.AxisName && A.Key == B.Key && A.Scale == B.Scale;
}

// Reports bad lines one by one, and how many more once there are too many.
class FLineWarnings {
 public:
  // Keeps a reference to the name, so the string must outlive this object.
  explicit FLineWarnings(const std::string& InFileName) : FileName(InFileName) {}
  // The total is known only when reading ends, so the summary is written on destruction. With 23
  // bad lines, 20 are reported singly and this line says 3 more.
  ~FLineWarnings() {
    if (Count > MaxLineWarnings) {
      UE_LOG(LogCategory, ELogVerbosity::Warning, "{}: {} more lines cannot be read", FileName,
             Count - MaxLineWarnings);
    }
  }
  void Add(int Line, const std::string& Reason) {
    if (++Count <= MaxLineWarnings) {
      UE_LOG(LogCategory, ELogVerbosity::Warning, "{}:{}: skipped: {}", FileName, Line, Reason);
    }
  }

 private:
  const std::string& FileName;
  int Count = 0;
};

}  // namespace

bool ParseAxisKeyMapping(std::string_view Text, FInputAxisKeyMapping& OutMapping,
                         std::string* OutReason) {
  std::vector<FIniStructField> Fields;
  if (!ParseIniStruct(Text, Fields, OutReason)) return false;
  auto Fail = [&](std::string Reason) {
    if (OutReason) *OutReason = std::move(Reason);
    return false;
  };
  // Filled locally, so a failure halfway leaves OutMapping untouched. If a field is repeated, the
  // later value wins.
  FInputAxisKeyMapping Mapping;
  for (const FIniStructField& Field : Fields) {
    if (EqualsIgnoreCase(Field.Name, "AxisName")) {
      if (Field.Value.empty()) return Fail("AxisName is empty");
      Mapping.AxisName = FName(Field.Value);
    } else if (EqualsIgnoreCase(Field.Name, "Key")) {
      if (!IsKeyName(Field.Value))
        return Fail(fmt::format("\"{}\" is not a key name", Field.Value));
      Mapping.Key = FKey(FName(Field.Value));
    } else if (EqualsIgnoreCase(Field.Name, "Scale")) {
      std::string Reason;
      if (!ParseIniFloat(Field.Value, Mapping.Scale, &Reason)) return Fail("Scale " + Reason);
    } else {
      return Fail(fmt::format("unknown field {}", Field.Name));
    }
  }
  // Checked after the loop because fields may come in any order. A missing Scale is fine and keeps
  // its default.
  if (Mapping.AxisName.IsNone()) return Fail("no AxisName");
  if (!Mapping.Key.IsValid()) return Fail("no Key");
  OutMapping = Mapping;
  return true;
}

TArray<FInputAxisKeyMapping> ReadAxisMappings(const FIniFile& Ini, const std::string& FileName) {
  FLineWarnings Warnings(FileName);
  // These are reported first and use up the same warning limit as the mapping errors below.
  for (const FIniFile::FBadLine& Bad : Ini.GetBadLines()) Warnings.Add(Bad.Line, Bad.Reason);
  TArray<FInputAxisKeyMapping> Mappings;
  for (const FIniFile::FArrayLine& Line : Ini.FindArrayLines(InputSection, AxisMappingsKey)) {
    FInputAxisKeyMapping Mapping;
    std::string Reason;
    // A clear operation needs no value, so its text is not parsed and the default Mapping is
    // passed along.
    if (Line.Op != FIniFile::EArrayOp::Clear &&
        !ParseAxisKeyMapping(Line.Value, Mapping, &Reason)) {
      Warnings.Add(Line.Line, "axis mapping: " + Reason);
      continue;
    }
    ApplyIniArrayOp(Mappings, Line.Op, Mapping, &SameMapping);
  }
  return Mappings;
}

bool LoadAxisMappings(const std::string& Path, TArray<FInputAxisKeyMapping>& OutMappings) {
  FIniFile Ini;
  std::string Error;
  // OutMappings is replaced only after a successful load, so on failure the caller keeps the
  // earlier mappings.
  if (Ini.Load(Path, &Error) != FIniFile::ELoadResult::Loaded) {
    UE_LOG(LogCategory, ELogVerbosity::Error, "Cannot read input config {}: {}", Path,
           Error.empty() ? std::string("no such file") : Error);
    return false;
  }
  OutMappings = ReadAxisMappings(Ini, Path);
  return true;
}
