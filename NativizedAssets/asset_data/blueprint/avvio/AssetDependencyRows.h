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

// One entry of a class's dependency list before it is expanded: table index and the class
// dependency type (0x01 or 0x02).
struct CompactDependencyRow {
  int16_t TableIndex;
  uint8_t ClassDependencyType;
};

// Used-asset lists; position k is element k of the class's UsedAssetList.
extern const std::array<CompactDependencyRow, 6> AvvioWidgetUsedAssets;
extern const std::array<CompactDependencyRow, 8> NavigazioneWidgetUsedAssets;
extern const std::array<CompactDependencyRow, 8> PlanimetriaWidgetUsedAssets;

// Entries that ListClassDependencies appends after the class's used assets.
extern const std::array<CompactDependencyRow, 5> AvvioControllerOwnDependencies;
extern const std::array<CompactDependencyRow, 29> AvvioHudOwnDependencies;
extern const std::array<CompactDependencyRow, 18> AvvioWidgetOwnDependencies;
extern const std::array<CompactDependencyRow, 28> NavigazioneHudOwnDependencies;
extern const std::array<CompactDependencyRow, 10> NavigazionePlayerOwnDependencies;
extern const std::array<CompactDependencyRow, 14> NavigazioneWidgetOwnDependencies;
