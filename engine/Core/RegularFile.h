#pragma once
// Reading a content or settings file whole. Only regular files are read: a pipe, a device or a
// directory at the path is refused without blocking, and a symlink loop is an error, not a throw.

#include <cstddef>
#include <string>

enum class EReadFileResult { Read, Missing, Failed };

// Missing when nothing is at the path; Failed (with the reason in OutError) when it is not a
// regular file, cannot be read or is larger than MaxBytes.
EReadFileResult ReadRegularFile(const std::string& Path, std::string& OutText,
                                std::string& OutError, size_t MaxBytes = 1 << 20);
