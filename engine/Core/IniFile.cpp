/*
 * Turns ini text into sections of entries, answers lookups on them, and writes them back through a
 * temporary file that is renamed over the target. Parse fills Sections in file order, while
 * SectionIndex maps each name to its position there, so the two must grow and be cleared together.
 * Lookups scan a section's entries in order, which is why repeated keys survive until Set
 * collapses them. Save joins ToString to WriteFileAtomically, which also works alone for other
 * contents. ParseIniFloat and ParseIniStruct interpret single values and touch no FIniFile.
 */
#include "Core/IniFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "Core/RegularFile.h"
#include "Core/TextCase.h"

namespace {

// Callers may pass null when they don't want the reason, so failures go through here instead of
// writing to OutError directly.
void SetError(std::string* OutError, std::string Message) {
  if (OutError) *OutError = std::move(Message);
}

std::string ErrnoText(int Error) {
  return std::strerror(Error);
}

// The result is a view into Text, so it lives only as long as the text behind it. For "  a b " the
// first kept position is 2 and the last is 4, giving the three characters "a b"; blank text gives
// an empty view.
std::string_view Trim(std::string_view Text) {
  const size_t First = Text.find_first_not_of(" \t");
  if (First == std::string_view::npos) return {};
  return Text.substr(First, Text.find_last_not_of(" \t") - First + 1);
}

// Characters are taken as unsigned char because bytes of UTF-8 text above 0x7f would be negative
// as a signed char and would pass for control characters.
bool HasControlCharacter(std::string_view Line) {
  return std::ranges::any_of(Line,
                             [](unsigned char C) { return (C < 0x20 && C != '\t') || C == 0x7f; });
}

// A key whose first character is not listed here is a plain Set.
constexpr std::pair<char, FIniFile::EArrayOp> ArrayPrefixes[] = {
    {'+', FIniFile::EArrayOp::AddUnique},
    {'.', FIniFile::EArrayOp::Add},
    {'-', FIniFile::EArrayOp::Remove},
    {'!', FIniFile::EArrayOp::Clear},
};

// write may take only part of the data, so the view shrinks by what was accepted and the loop goes
// on. A call interrupted by a signal before writing anything is repeated; other errors leave errno
// for the caller's message.
bool WriteAll(int Descriptor, std::string_view Contents) {
  while (!Contents.empty()) {
    const ssize_t Written = ::write(Descriptor, Contents.data(), Contents.size());
    if (Written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    Contents.remove_prefix(size_t(Written));
  }
  return true;
}

// Makes the rename itself durable; a failure here does not undo a completed replace.
void SyncDirectory(const std::filesystem::path& Directory) {
  const int Descriptor = ::open(Directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (Descriptor < 0) return;
  ::fsync(Descriptor);
  ::close(Descriptor);
}

// "Name.tmp." and the six characters mkostemp puts in place of XXXXXX.
constexpr std::string_view TemporarySuffix = ".tmp.";
constexpr size_t TemporaryUniqueLength = 6;
// A write takes milliseconds; a temporary file this old belongs to a write that was killed.
constexpr auto StaleTemporaryAge = std::chrono::minutes(1);

// For the target "Game.ini" the prefix is "Game.ini.tmp.", 13 characters, so only names of exactly
// 19 characters that begin with it are candidates. Cleaning up is best effort: its errors are not
// reported and do not stop the write.
void RemoveStaleTemporaryFiles(const std::filesystem::path& Directory, const std::string& Target) {
  namespace fs = std::filesystem;
  const std::string Prefix = Target + std::string(TemporarySuffix);
  std::error_code Error;
  fs::directory_iterator It(Directory, Error);
  const auto Now = fs::file_time_type::clock::now();
  for (; !Error && It != fs::directory_iterator(); It.increment(Error)) {
    const std::string Name = It->path().filename().string();
    if (Name.size() != Prefix.size() + TemporaryUniqueLength || !Name.starts_with(Prefix)) {
      continue;
    }
    // Kept apart from Error, which ends the loop: a file that vanishes or cannot be examined is
    // passed over and the scan continues.
    std::error_code EntryError;
    // symlink_status looks at the entry itself, so a symbolic link is not taken for a regular
    // file, whatever it points to.
    if (!fs::is_regular_file(It->symlink_status(EntryError)) || EntryError) continue;
    const auto Modified = fs::last_write_time(It->path(), EntryError);
    // A recent file may belong to another write still in progress, so it stays.
    if (EntryError || Now - Modified < StaleTemporaryAge) continue;
    fs::remove(It->path(), EntryError);
  }
}

// The mode the replaced file had, or what a newly created file would get.
mode_t ModeForReplacement(const std::filesystem::path& Target) {
  struct stat Status {};
  if (::stat(Target.c_str(), &Status) == 0 && S_ISREG(Status.st_mode)) {
    // The mask drops the file type bits from st_mode and keeps the permission, set-id and sticky
    // bits, the part fchmod takes.
    return Status.st_mode & 07777;
  }
  // umask can be read only by setting it, so it is set to 0 and put back at once. With a mask of
  // 022 a new file gets 0666 & ~022 = 0644.
  const mode_t Mask = ::umask(0);
  ::umask(Mask);
  return 0666 & ~Mask;
}

}  // namespace

void FIniFile::Clear() {
  Sections.clear();
  SectionIndex.clear();
  BadLines.clear();
}

// Entries before the first heading go to a section with an empty name, which is created only when
// such an entry appears. A heading seen again, in any letter case, continues the section already
// there.
void FIniFile::Parse(std::string_view Text) {
  Clear();
  std::string CurrentSection;
  int LineNumber = 0;
  for (size_t Start = 0; Start < Text.size();) {
    // Counted before any line is skipped, so blank lines and comments keep the numbers in step
    // with the file.
    ++LineNumber;
    size_t End = Text.find('\n', Start);
    if (End == std::string_view::npos) End = Text.size();
    std::string_view Line = Text.substr(Start, End - Start);
    Start = End + 1;
    // Removed before the control character test, which would otherwise reject each line of a file
    // with CRLF endings.
    if (Line.ends_with('\r')) Line.remove_suffix(1);
    Line = Trim(Line);
    // A byte order mark starts the file, or a line where files were joined.
    while (Line.starts_with("\xEF\xBB\xBF")) Line = Trim(Line.substr(3));
    if (Line.empty() || Line.front() == ';' || Line.front() == '#') continue;
    auto Bad = [&](const char* Reason) { BadLines.push_back(FBadLine{LineNumber, Reason}); };
    if (HasControlCharacter(Line)) {
      Bad("it holds control characters");
    } else if (Line.front() == '[') {
      if (Line.back() != ']' || Trim(Line.substr(1, Line.size() - 2)).empty()) {
        Bad("an unclosed or empty section heading");
      } else {
        CurrentSection = std::string(Trim(Line.substr(1, Line.size() - 2)));
        // Adds the section even when no key follows, so an empty section survives a save.
        FindOrAddSection(CurrentSection);
      }
    } else if (const size_t Equals = Line.find('='); Equals == std::string_view::npos) {
      Bad("not a section heading or a Key=Value line");
    } else if (const std::string_view Key = Trim(Line.substr(0, Equals)); Key.empty()) {
      Bad("a value without a key");
    } else {
      FindOrAddSection(CurrentSection)
          .Entries.push_back(
              FEntry{std::string(Key), std::string(Trim(Line.substr(Equals + 1))), LineNumber});
    }
  }
}

FIniFile::ELoadResult FIniFile::Load(const std::string& Path, std::string* OutError,
                                     size_t MaxBytes) {
  // Cleared before reading, so a missing or failed file leaves this object empty and not with its
  // former contents.
  Clear();
  std::string Text;
  std::string Error;
  switch (ReadRegularFile(Path, Text, Error, MaxBytes)) {
    case EReadFileResult::Missing:
      return ELoadResult::Missing;
    case EReadFileResult::Failed:
      SetError(OutError, std::move(Error));
      return ELoadResult::Failed;
    case EReadFileResult::Read:
      break;
  }
  Parse(Text);
  return ELoadResult::Loaded;
}

bool FIniFile::Save(const std::string& Path, std::string* OutError) const {
  return WriteFileAtomically(Path, ToString(), OutError);
}

const FIniFile::FSection* FIniFile::FindSection(std::string_view Name) const {
  const auto It = SectionIndex.find(std::string(Name));
  return It == SectionIndex.end() ? nullptr : &Sections[It->second];
}

// The new index is Sections.size() taken before the push, which is exactly where the section
// lands. The spelling first seen is the one kept. Adding a section may move the others, so a
// reference or pointer to a section must not be held across this call.
FIniFile::FSection& FIniFile::FindOrAddSection(std::string_view Name) {
  const auto [It, bAdded] = SectionIndex.try_emplace(std::string(Name), Sections.size());
  if (bAdded) Sections.push_back(FSection{std::string(Name), {}});
  return Sections[It->second];
}

// Searches backwards so that the last repeat wins: after "A=1" and "A=2" it gives "2". The pointer
// leads into the entry itself and holds only until the contents change. A prefix is part of the
// key here, so "+A" is not found as "A".
const std::string* FIniFile::Find(std::string_view SectionName, std::string_view Key) const {
  const FSection* Section = FindSection(SectionName);
  if (!Section) return nullptr;
  for (auto It = Section->Entries.rbegin(); It != Section->Entries.rend(); ++It) {
    if (EqualsIgnoreCase(It->Key, Key)) return &It->Value;
  }
  return nullptr;
}

std::vector<std::string> FIniFile::FindAll(std::string_view SectionName,
                                           std::string_view Key) const {
  std::vector<std::string> Values;
  if (const FSection* Section = FindSection(SectionName)) {
    for (const FEntry& Entry : Section->Entries) {
      if (EqualsIgnoreCase(Entry.Key, Key)) Values.push_back(Entry.Value);
    }
  }
  return Values;
}

std::vector<FIniFile::FArrayLine> FIniFile::FindArrayLines(std::string_view SectionName,
                                                           std::string_view Key) const {
  std::vector<FArrayLine> Lines;
  const FSection* Section = FindSection(SectionName);
  if (!Section) return Lines;
  for (const FEntry& Entry : Section->Entries) {
    std::string_view EntryKey = Entry.Key;
    EArrayOp Op = EArrayOp::Set;
    // At most one prefix character is removed: "+Paths" becomes "Paths" with AddUnique, while
    // "++Paths" becomes "+Paths" and does not match "Paths".
    for (const auto& [Prefix, PrefixOp] : ArrayPrefixes) {
      if (EntryKey.front() == Prefix) {
        Op = PrefixOp;
        EntryKey.remove_prefix(1);
        break;
      }
    }
    if (EqualsIgnoreCase(EntryKey, Key)) Lines.push_back(FArrayLine{Op, Entry.Value, Entry.Line});
  }
  return Lines;
}

void FIniFile::Set(std::string_view SectionName, std::string_view Key, std::string Value) {
  std::vector<FEntry>& Entries = FindOrAddSection(SectionName).Entries;
  // Compares the whole stored key, prefix included, so setting "Key" leaves "+Key" lines alone.
  auto Matches = [Key](const FEntry& Entry) { return EqualsIgnoreCase(Entry.Key, Key); };
  auto First = std::find_if(Entries.begin(), Entries.end(), Matches);
  if (First == Entries.end()) {
    Entries.push_back(FEntry{std::string(Key), std::move(Value)});
    return;
  }
  First->Value = std::move(Value);
  // Repeats after the first must go, because Find reads the last one and would return an old
  // value.
  Entries.erase(std::remove_if(First + 1, Entries.end(), Matches), Entries.end());
}

void FIniFile::Add(std::string_view SectionName, std::string_view Key, std::string Value) {
  FindOrAddSection(SectionName).Entries.push_back(FEntry{std::string(Key), std::move(Value)});
}

std::string FIniFile::DescribeBadLines(size_t MaxListed) const {
  std::string Text;
  for (size_t Index = 0; Index < BadLines.size() && Index < MaxListed; ++Index) {
    Text += fmt::format("{}line {} ({})", Index ? ", " : "", BadLines[Index].Line,
                        BadLines[Index].Reason);
  }
  // With 7 bad lines and a limit of 5, five are listed and " and 2 more" follows.
  if (BadLines.size() > MaxListed) {
    Text += fmt::format(" and {} more", BadLines.size() - MaxListed);
  }
  return Text;
}

// Writes only sections and entries, so comments and bad lines of the parsed text do not reappear.
// A blank line separates sections, and the section with the empty name gets no heading.
std::string FIniFile::ToString() const {
  std::string Text;
  for (const FSection& Section : Sections) {
    if (!Text.empty()) Text += '\n';
    if (!Section.Name.empty()) Text += fmt::format("[{}]\n", Section.Name);
    for (const FEntry& Entry : Section.Entries)
      Text += fmt::format("{}={}\n", Entry.Key, Entry.Value);
  }
  return Text;
}

bool ParseIniFloat(std::string_view Text, float& OutValue, std::string* OutReason) {
  std::string_view Number = Trim(Text);
  // One suffix is dropped because from_chars would stop at it: "0.07f" is read as "0.07" and "1.f"
  // as "1.".
  if (Number.ends_with('f') || Number.ends_with('F')) Number.remove_suffix(1);
  // from_chars accepts a leading minus but no plus.
  if (Number.starts_with('+')) Number.remove_prefix(1);
  float Value = 0;
  const auto [Stop, Error] = std::from_chars(Number.data(), Number.data() + Number.size(), Value);
  if (Error == std::errc::result_out_of_range) {
    SetError(OutReason, fmt::format("{} is out of the range of a float", Text));
    return false;
  }
  // The Stop test refuses trailing text such as "1x". The isfinite test is needed because
  // from_chars reads "nan" and "infinity" as valid values. OutValue is written only after these
  // checks.
  if (Number.empty() || Error != std::errc() || Stop != Number.data() + Number.size() ||
      !std::isfinite(Value)) {
    SetError(OutReason, fmt::format("\"{}\" is not a number", Text));
    return false;
  }
  OutValue = Value;
  return true;
}

// Takes one field per turn from the front of Rest. With (X=1,Name="a,b") the first turn takes X
// and "1", leaving the quoted field; the second gives a,b, since a comma inside quotes does not
// separate. "()" succeeds with no fields.
bool ParseIniStruct(std::string_view Text, std::vector<FIniStructField>& OutFields,
                    std::string* OutReason) {
  OutFields.clear();
  // Fields already collected are dropped, so a failed parse never hands back part of a struct.
  auto Fail = [&](std::string Reason) {
    OutFields.clear();
    SetError(OutReason, std::move(Reason));
    return false;
  };
  std::string_view Rest = Trim(Text);
  if (!Rest.starts_with('(') || !Rest.ends_with(')')) return Fail("not a (Name=Value,...) struct");
  Rest = Rest.substr(1, Rest.size() - 2);
  while (!Trim(Rest).empty()) {
    const size_t Equals = Rest.find('=');
    if (Equals == std::string_view::npos) return Fail("a field without a value");
    FIniStructField Field{std::string(Trim(Rest.substr(0, Equals))), {}};
    if (Field.Name.empty() || !std::ranges::all_of(Field.Name, [](unsigned char C) {
          return std::isalnum(C) || C == '_';
        })) {
      return Fail(fmt::format("\"{}\" is not a field name", Field.Name));
    }
    Rest = Trim(Rest.substr(Equals + 1));
    if (Rest.starts_with('"')) {
      size_t Index = 1;
      for (; Index < Rest.size() && Rest[Index] != '"'; ++Index) {
        if (Rest[Index] == '\\' && Index + 1 < Rest.size()) ++Index;
        Field.Value += Rest[Index];
      }
      if (Index >= Rest.size())
        return Fail(fmt::format("the value of {} is not closed", Field.Name));
      Rest = Trim(Rest.substr(Index + 1));
    } else {
      // find gives npos when no comma is left, and min turns that into the end of the text.
      const size_t End = std::min(Rest.find(','), Rest.size());
      Field.Value = std::string(Trim(Rest.substr(0, End)));
      // Brackets or a stray quote mean a nested struct or a damaged value, which this flat format
      // does not take unquoted.
      if (Field.Value.find_first_of("()\"") != std::string::npos) {
        return Fail(fmt::format("the value of {} is not plain", Field.Name));
      }
      Rest = Rest.substr(End);
    }
    if (!Rest.empty() && !Rest.starts_with(',')) {
      return Fail(fmt::format("text after the value of {}", Field.Name));
    }
    // Drops the separating comma; one after the last field is accepted too, as nothing but blanks
    // then remains.
    if (!Rest.empty()) Rest.remove_prefix(1);
    OutFields.push_back(std::move(Field));
  }
  return true;
}

// The order is the guarantee: contents are written and synced under the temporary name before the
// rename, so the target's name does not lead to a half-written file. The first failure is the one
// reported.
bool WriteFileAtomically(const std::string& Path, std::string_view Contents,
                         std::string* OutError) {
  namespace fs = std::filesystem;
  const fs::path Target(Path);
  // True for an empty path and for one that ends in a slash.
  if (Target.filename().empty()) {
    SetError(OutError, "the path names no file");
    return false;
  }
  // The temporary file must share the target's directory, because rename cannot move a file
  // between file systems.
  const fs::path Directory = Target.has_parent_path() ? Target.parent_path() : fs::path(".");
  std::error_code Error;
  fs::create_directories(Directory, Error);
  if (Error) {
    SetError(OutError, fmt::format("its directory cannot be created ({})", Error.message()));
    return false;
  }
  RemoveStaleTemporaryFiles(Directory, Target.filename().string());

  // A unique name, created exclusively: a leftover or planted file beside the target is never
  // opened or followed.
  std::string TemporaryPath =
      (Directory / (Target.filename().string() + std::string(TemporarySuffix) + "XXXXXX")).string();
  // mkostemp writes the chosen name back into TemporaryPath, which the rename and unlink below
  // rely on.
  const int Descriptor = ::mkostemp(TemporaryPath.data(), O_CLOEXEC);
  if (Descriptor < 0) {
    SetError(OutError, fmt::format("a temporary file cannot be created ({})", ErrnoText(errno)));
    return false;
  }
  std::string Failure;
  // mkostemp creates the file with mode 0600, so without this step a replaced file would lose its
  // permissions.
  if (::fchmod(Descriptor, ModeForReplacement(Target)) != 0) {
    Failure = fmt::format("setting its mode failed ({})", ErrnoText(errno));
  } else if (!WriteAll(Descriptor, Contents)) {
    Failure = fmt::format("writing failed ({})", ErrnoText(errno));
  } else if (::fsync(Descriptor) != 0) {
    Failure = fmt::format("syncing failed ({})", ErrnoText(errno));
  }
  // close stands first in the condition so that it runs even after a failure; its own error counts
  // only when there is no earlier one.
  if (::close(Descriptor) != 0 && Failure.empty()) {
    Failure = fmt::format("closing failed ({})", ErrnoText(errno));
  }
  if (Failure.empty() && ::rename(TemporaryPath.c_str(), Target.c_str()) != 0) {
    Failure = fmt::format("the file cannot be replaced ({})", ErrnoText(errno));
  }
  // Whichever step failed, the temporary file still has its own name here and is removed.
  if (!Failure.empty()) {
    ::unlink(TemporaryPath.c_str());
    SetError(OutError, std::move(Failure));
    return false;
  }
  SyncDirectory(Directory);
  return true;
}
