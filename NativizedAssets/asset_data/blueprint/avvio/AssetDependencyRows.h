#pragma once

#include <array>
#include <cstdint>

// The module's asset dependency table as literal rows, in index order.
struct AssetDependencyRow {
  const char* PackageFolder;
  const char* ShortPackageName;
  const char* ObjectName;
  const char* ClassPackageName;
  const char* ClassName;
  bool bEngineContentOnly;  // the rows marked (e)
};

extern const std::array<AssetDependencyRow, 154> AssetDependencyRows;
