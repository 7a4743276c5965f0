#pragma once
// The engine's ini files: "[Section]" headings and "Key=Value" lines, read line by line and
// written back atomically. Sections and keys compare without letter case; a key may repeat, and
// array keys carry the engine's operations as a prefix ("+Key", "-Key", ".Key", "!Key").
// A line that cannot be read is skipped and remembered with its number; the rest of the file
// is kept, so one damaged line never costs the whole file.

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Core/TextCase.h"

class FIniFile {
 public:
  struct FEntry {
    std::string Key;
    std::string Value;
    // Line number in the text it was read from; 0 when set in code.
    int Line = 0;
  };
  struct FSection {
    std::string Name;
    std::vector<FEntry> Entries;
  };
  // A line that is neither blank, a comment, a section heading nor a Key=Value line.
  struct FBadLine {
    int Line = 0;
    std::string Reason;
  };

  enum class ELoadResult { Loaded, Missing, Failed };

  // Replaces the contents with the parsed text; unreadable lines go to GetBadLines().
  void Parse(std::string_view Text);
  // Reads and parses a regular file of at most MaxBytes. Missing when nothing is at the path;
  // Failed (with the reason in OutError) when it cannot be read. Loaded files may still hold
  // bad lines.
  ELoadResult Load(const std::string& Path, std::string* OutError = nullptr,
                   size_t MaxBytes = 1 << 20);
  // Writes the text atomically as WriteFileAtomically does.
  bool Save(const std::string& Path, std::string* OutError = nullptr) const;

  // The last value of a key, or null.
  const std::string* Find(std::string_view Section, std::string_view Key) const;
  // Every value of a repeated key, in file order.
  std::vector<std::string> FindAll(std::string_view Section, std::string_view Key) const;
  // Gives the key this one value where it first stands (dropping later repeats), or adds the
  // key at the end of its section, adding the section when missing. Other lines keep their order.
  void Set(std::string_view Section, std::string_view Key, std::string Value);
  void Add(std::string_view Section, std::string_view Key, std::string Value);

  // The engine's array operations, by the key's prefix.
  enum class EArrayOp {
    Set,        // "Key": replaces the first value, or adds one
    AddUnique,  // "+Key": adds unless an equal value is there
    Add,        // ".Key": adds even a duplicate
    Remove,     // "-Key": removes an equal value
    Clear,      // "!Key": empties the array
  };
  struct FArrayLine {
    EArrayOp Op = EArrayOp::Set;
    std::string Value;
    int Line = 0;
  };
  // The lines of an array key with any prefix, in file order.
  std::vector<FArrayLine> FindArrayLines(std::string_view Section, std::string_view Key) const;

  const std::vector<FSection>& GetSections() const { return Sections; }
  const std::vector<FBadLine>& GetBadLines() const { return BadLines; }
  // "line 3 (reason), line 9 (reason)", listing at most MaxListed lines.
  std::string DescribeBadLines(size_t MaxListed = 5) const;
  std::string ToString() const;

 private:
  FSection& FindOrAddSection(std::string_view Name);
  const FSection* FindSection(std::string_view Name) const;

  void Clear();

  std::vector<FSection> Sections;
  // Position of each section in Sections, so that a file of n headings is read in linear time.
  // Section names compare without letter case.
  std::unordered_map<std::string, size_t, FIgnoreCaseHash, FIgnoreCaseEqual> SectionIndex;
  std::vector<FBadLine> BadLines;
};

// Applies one array operation; Equal compares two values of the array.
template <typename T, typename EqualFn>
void ApplyIniArrayOp(std::vector<T>& Array, FIniFile::EArrayOp Op, T Value, EqualFn Equal) {
  auto Same = [&](const T& Item) { return Equal(Item, Value); };
  switch (Op) {
    case FIniFile::EArrayOp::Set:
      if (Array.empty()) {
        Array.push_back(std::move(Value));
      } else {
        Array.front() = std::move(Value);
      }
      break;
    case FIniFile::EArrayOp::AddUnique:
      if (std::find_if(Array.begin(), Array.end(), Same) == Array.end()) {
        Array.push_back(std::move(Value));
      }
      break;
    case FIniFile::EArrayOp::Add:
      Array.push_back(std::move(Value));
      break;
    case FIniFile::EArrayOp::Remove:
      if (auto It = std::find_if(Array.begin(), Array.end(), Same); It != Array.end()) {
        Array.erase(It);
      }
      break;
    case FIniFile::EArrayOp::Clear:
      Array.clear();
      break;
  }
}

// A float in the forms the engine writes and reads: "1", "-1.0", "1.000000", "1.f", "0.07f".
// False, with the reason, for anything else, and for a value a float cannot hold.
bool ParseIniFloat(std::string_view Text, float& OutValue, std::string* OutReason = nullptr);

// The fields of a struct value, "(Name=Value,Name="Quoted value")", in their order; values
// are unquoted. False, with the reason, when the text is not one.
struct FIniStructField {
  std::string Name;
  std::string Value;
};
bool ParseIniStruct(std::string_view Text, std::vector<FIniStructField>& OutFields,
                    std::string* OutReason = nullptr);

// Replaces the file at Path with Contents: a temporary file beside it is written, synced and
// renamed over it, creating the directory when missing. The file keeps its mode (a new one gets
// the usual 0666 less the umask); temporary files that an interrupted write left behind are
// removed. On failure the previous file is left as it was.
bool WriteFileAtomically(const std::string& Path, std::string_view Contents,
                         std::string* OutError = nullptr);
