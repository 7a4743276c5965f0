#include "Core/IniFile.h"

#include <fcntl.h>
#include <ini.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace {

bool EqualsIgnoreCase(std::string_view A, std::string_view B) {
  return std::ranges::equal(
      A, B, [](unsigned char X, unsigned char Y) { return std::tolower(X) == std::tolower(Y); });
}

void SetError(std::string* OutError, std::string Message) {
  if (OutError) *OutError = std::move(Message);
}

std::string ErrnoText(int Error) {
  return std::strerror(Error);
}

int AddParsedEntry(void* User, const char* Section, const char* Key, const char* Value) {
  if (Key && Value) static_cast<FIniFile*>(User)->Add(Section, Key, Value);
  return 1;
}

// inih splits longer lines silently, which would turn their tail into a line of its own.
bool FindOverlongLine(std::string_view Text, int& OutLine) {
  const size_t MaxLength = size_t(std::max(ini_max_line - 3, 1));
  int LineNumber = 1;
  for (size_t Start = 0; Start <= Text.size(); ++LineNumber) {
    size_t End = Text.find('\n', Start);
    if (End == std::string_view::npos) End = Text.size();
    if (End - Start > MaxLength) {
      OutLine = LineNumber;
      return true;
    }
    Start = End + 1;
  }
  return false;
}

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

}  // namespace

bool FIniFile::Parse(std::string_view Text, std::string* OutError) {
  Sections.clear();
  if (Text.find('\0') != std::string_view::npos) {
    SetError(OutError, "it contains a NUL byte");
    return false;
  }
  int BadLine = 0;
  if (FindOverlongLine(Text, BadLine)) {
    SetError(OutError, fmt::format("line {} is too long", BadLine));
    return false;
  }
  const std::string Terminated(Text);
  BadLine = ini_parse_string(Terminated.c_str(), &AddParsedEntry, this);
  if (BadLine != 0) {
    Sections.clear();
    SetError(OutError, BadLine > 0
                           ? fmt::format("line {} is not a section or a key=value line", BadLine)
                           : std::string("the parser ran out of memory"));
    return false;
  }
  return true;
}

FIniFile::ELoadResult FIniFile::Load(const std::string& Path, std::string* OutError,
                                     size_t MaxBytes) {
  Sections.clear();
  // Non-blocking so that a pipe at the path cannot stall the open.
  const int Descriptor = ::open(Path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (Descriptor < 0) {
    if (errno == ENOENT) return ELoadResult::Missing;
    SetError(OutError, fmt::format("it cannot be opened ({})", ErrnoText(errno)));
    return ELoadResult::Failed;
  }
  std::string Text;
  std::string Error;
  struct stat Status {};
  if (::fstat(Descriptor, &Status) != 0) {
    Error = fmt::format("it cannot be examined ({})", ErrnoText(errno));
  } else if (!S_ISREG(Status.st_mode)) {
    Error = "it is not a regular file";
  } else if (size_t(Status.st_size) > MaxBytes) {
    Error = fmt::format("it is larger than {} bytes", MaxBytes);
  } else {
    char Buffer[4096];
    while (Text.size() <= MaxBytes) {
      const ssize_t Read = ::read(Descriptor, Buffer, sizeof(Buffer));
      if (Read == 0) break;
      if (Read < 0) {
        if (errno == EINTR) continue;
        Error = fmt::format("it cannot be read ({})", ErrnoText(errno));
        break;
      }
      Text.append(Buffer, size_t(Read));
    }
    if (Error.empty() && Text.size() > MaxBytes) {
      Error = fmt::format("it is larger than {} bytes", MaxBytes);
    }
  }
  ::close(Descriptor);
  if (Error.empty() && !Parse(Text, &Error)) Sections.clear();
  if (!Error.empty()) {
    SetError(OutError, std::move(Error));
    return ELoadResult::Failed;
  }
  return ELoadResult::Loaded;
}

bool FIniFile::Save(const std::string& Path, std::string* OutError) const {
  return WriteFileAtomically(Path, ToString(), OutError);
}

const FIniFile::FSection* FIniFile::FindSection(std::string_view Name) const {
  for (const FSection& Section : Sections) {
    if (EqualsIgnoreCase(Section.Name, Name)) return &Section;
  }
  return nullptr;
}

FIniFile::FSection& FIniFile::FindOrAddSection(std::string_view Name) {
  if (const FSection* Found = FindSection(Name)) return const_cast<FSection&>(*Found);
  return Sections.emplace_back(FSection{std::string(Name), {}});
}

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

void FIniFile::Set(std::string_view SectionName, std::string_view Key, std::string Value) {
  FSection& Section = FindOrAddSection(SectionName);
  std::erase_if(Section.Entries,
                [Key](const FEntry& Entry) { return EqualsIgnoreCase(Entry.Key, Key); });
  Section.Entries.push_back(FEntry{std::string(Key), std::move(Value)});
}

void FIniFile::Add(std::string_view SectionName, std::string_view Key, std::string Value) {
  FindOrAddSection(SectionName).Entries.push_back(FEntry{std::string(Key), std::move(Value)});
}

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

bool WriteFileAtomically(const std::string& Path, std::string_view Contents,
                         std::string* OutError) {
  namespace fs = std::filesystem;
  const fs::path Target(Path);
  if (Target.filename().empty()) {
    SetError(OutError, "the path names no file");
    return false;
  }
  const fs::path Directory = Target.has_parent_path() ? Target.parent_path() : fs::path(".");
  std::error_code Error;
  fs::create_directories(Directory, Error);
  if (Error) {
    SetError(OutError, fmt::format("its directory cannot be created ({})", Error.message()));
    return false;
  }

  // A unique name, created exclusively: a leftover or planted file beside the target is never
  // opened or followed.
  std::string TemporaryPath = (Directory / (Target.filename().string() + ".tmp.XXXXXX")).string();
  const int Descriptor = ::mkostemp(TemporaryPath.data(), O_CLOEXEC);
  if (Descriptor < 0) {
    SetError(OutError, fmt::format("a temporary file cannot be created ({})", ErrnoText(errno)));
    return false;
  }
  std::string Failure;
  if (!WriteAll(Descriptor, Contents)) {
    Failure = fmt::format("writing failed ({})", ErrnoText(errno));
  } else if (::fsync(Descriptor) != 0) {
    Failure = fmt::format("syncing failed ({})", ErrnoText(errno));
  }
  if (::close(Descriptor) != 0 && Failure.empty()) {
    Failure = fmt::format("closing failed ({})", ErrnoText(errno));
  }
  if (Failure.empty() && ::rename(TemporaryPath.c_str(), Target.c_str()) != 0) {
    Failure = fmt::format("the file cannot be replaced ({})", ErrnoText(errno));
  }
  if (!Failure.empty()) {
    ::unlink(TemporaryPath.c_str());
    SetError(OutError, std::move(Failure));
    return false;
  }
  SyncDirectory(Directory);
  return true;
}
