#pragma once
// What the fuzz targets share: the input as text, a scratch file to hand it to readers that take a
// path, and a check that stops the run as a crash would.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace FuzzSupport {

inline std::string_view AsText(const uint8_t* Data, size_t Size) {
  return {reinterpret_cast<const char*>(Data), Size};
}

// A private folder of this process.
inline const std::filesystem::path& ScratchFolder() {
  static const std::filesystem::path Folder =
      std::filesystem::temp_directory_path() / ("quorvella-fuzz-" + std::to_string(::getpid()));
  return Folder;
}

// A file in the scratch folder, rewritten for each input.
inline std::string WriteScratchFile(const std::string& RelativePath, std::string_view Text) {
  const std::filesystem::path Path = ScratchFolder() / RelativePath;
  std::filesystem::create_directories(Path.parent_path());
  std::ofstream(Path, std::ios::binary | std::ios::trunc)
      .write(Text.data(), std::streamsize(Text.size()));
  return Path.string();
}

// A property that must hold for every input; a failure is reported as a crash.
inline void Require(bool bHolds, const char* What) {
  if (bHolds) return;
  std::fprintf(stderr, "property violated: %s\n", What);
  std::abort();
}

}  // namespace FuzzSupport
