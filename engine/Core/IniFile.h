#pragma once
// The engine's ini files: "[Section]" headings and "Key=Value" lines, read with inih and written
// back atomically. Sections and keys compare without letter case; a key may repeat.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class FIniFile {
 public:
  struct FEntry {
    std::string Key;
    std::string Value;
  };
  struct FSection {
    std::string Name;
    std::vector<FEntry> Entries;
  };

  enum class ELoadResult { Loaded, Missing, Failed };

  // Replaces the contents with the parsed text. On bad syntax returns false and describes the
  // first bad line in OutError.
  bool Parse(std::string_view Text, std::string* OutError = nullptr);
  // Reads and parses a regular file of at most MaxBytes. Missing when nothing is at the path;
  // Failed (with the reason in OutError) when it cannot be read or does not parse.
  ELoadResult Load(const std::string& Path, std::string* OutError = nullptr,
                   size_t MaxBytes = 1 << 20);
  // Writes the text to a temporary file beside Path, syncs it and renames it over Path, creating
  // the directory when missing. On failure the previous file is left as it was.
  bool Save(const std::string& Path, std::string* OutError = nullptr) const;

  // The last value of a key, or null.
  const std::string* Find(std::string_view Section, std::string_view Key) const;
  // Every value of a repeated key, in file order.
  std::vector<std::string> FindAll(std::string_view Section, std::string_view Key) const;
  // Replaces the key's values with one, adding the section and the key when missing.
  void Set(std::string_view Section, std::string_view Key, std::string Value);
  void Add(std::string_view Section, std::string_view Key, std::string Value);

  const std::vector<FSection>& GetSections() const { return Sections; }
  std::string ToString() const;

 private:
  FSection& FindOrAddSection(std::string_view Name);
  const FSection* FindSection(std::string_view Name) const;

  std::vector<FSection> Sections;
};

// Replaces the file at Path with Contents as FIniFile::Save does.
bool WriteFileAtomically(const std::string& Path, std::string_view Contents,
                         std::string* OutError = nullptr);
