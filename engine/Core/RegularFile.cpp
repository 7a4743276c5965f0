/*
 * Reads a whole file through one descriptor, which is checked first and then read in blocks up to
 * a size limit. Failures after the open gather in a local error, so that every such path reaches
 * the close.
 */
#include "Core/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

EReadFileResult ReadRegularFile(const std::string& Path, std::string& OutText,
                                std::string& OutError, size_t MaxBytes) {
  OutText.clear();
  // Non-blocking so that a pipe at the path cannot stall the open.
  const int Descriptor = ::open(Path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (Descriptor < 0) {
    // Missing leaves OutError untouched.
    if (errno == ENOENT) return EReadFileResult::Missing;
    OutError = fmt::format("it cannot be opened ({})", std::strerror(errno));
    return EReadFileResult::Failed;
  }
  std::string Error;
  struct stat Status {};
  // Examines the open descriptor rather than the path, so the check and the reads concern the same
  // file.
  if (::fstat(Descriptor, &Status) != 0) {
    Error = fmt::format("it cannot be examined ({})", std::strerror(errno));
  } else if (!S_ISREG(Status.st_mode)) {
    Error = "it is not a regular file";
  } else if (size_t(Status.st_size) > MaxBytes) {
    Error = fmt::format("it is larger than {} bytes", MaxBytes);
  } else {
    char Buffer[4096];
    // Going on at exactly MaxBytes lets one more read tell a file that fits from one that has
    // grown past the limit.
    while (OutText.size() <= MaxBytes) {
      const ssize_t Read = ::read(Descriptor, Buffer, sizeof(Buffer));
      if (Read == 0) break;
      if (Read < 0) {
        if (errno == EINTR) continue;
        Error = fmt::format("it cannot be read ({})", std::strerror(errno));
        break;
      }
      OutText.append(Buffer, size_t(Read));
    }
    // The file may have grown since fstat.
    if (Error.empty() && OutText.size() > MaxBytes) {
      Error = fmt::format("it is larger than {} bytes", MaxBytes);
    }
  }
  ::close(Descriptor);
  if (!Error.empty()) {
    // A failure partway leaves no partial text with the caller.
    OutText.clear();
    OutError = std::move(Error);
    return EReadFileResult::Failed;
  }
  return EReadFileResult::Read;
}
