#pragma once
// The row that describes one finish panel class: who it is, the values of its frame, the two
// button groups with every button's label, swatch and finish, and its dependency lists. The
// panel design (tree builder, events, actions) is written once and reads only this row.

#include <array>
#include <span>

#include "Shared/Runtime/AssetDependencyNames.h"

// The two event sets of the panel classes: the three-group classes also declare five click
// events of group-3 buttons that no tree creates.
enum class EFinishPanelFamily : uint8 { TwoGroup, ThreeGroup };

// How a group's grid is laid out.
enum class EFinishGrid : uint8 {
  // Labels over buttons 01 to 08; buttons 09 and 10 collapsed with the generic swatch.
  EightLabels,
  // Labels over all ten buttons, all shown.
  TenLabels,
  // Ten buttons without labels in two rows of five, none moved.
  Bare,
};

// One finish button. A configured button puts the material at used-asset position Material on
// material slot Slot of every static mesh tagged PartTag; an inert one (no part tag) changes
// nothing.
struct FFinishButton {
  const char* Label = nullptr;  // none: the grid shows no label for it
  int32 Swatch = 0;             // used-asset position of the swatch texture
  const char* PartTag = nullptr;
  int32 Slot = 0;
  int32 Material = -1;  // used-asset position; -1 for none

  constexpr bool IsConfigured() const { return PartTag != nullptr; }
};

struct FFinishGroup {
  const char* Title;
  EFinishGrid Grid;
  bool bCollapsed;       // title and grid collapsed: nothing of the group shows
  const char* GridSlot;  // the vertical-box slot of the group's grid
  std::array<FFinishButton, 10> Buttons;
};

struct FPanelIdentity {
  const char* PackagePath;
  const char* ClassName;
  const char* TextNamespace;
  EFinishPanelFamily Family;
  const char* CanvasSlot;  // the canvas slot of pannello_menu01
};

struct FPanelFrame {
  float BackgroundAlpha;
  bool bTrailingBox = false;   // grid 1 ends with the empty HorizontalBox_158
  float TitlePaddingTop = 40;  // above each group title
  float GridPaddingTop = 0;    // above each grid; 0 leaves the slot at its defaults
};

struct FFinishPanelTable {
  FPanelIdentity Identity;
  FPanelFrame Frame;
  std::array<FFinishGroup, 2> Groups;
  // The used-asset list: entry k becomes UsedAssetList[k], which the tree and the finishes read.
  std::span<const CompactDependencyRow> UsedAssets;
};

// Rows shared by several tables.
namespace FinishPanelRows {

// Two inert buttons that show the generic swatch at used-asset position Swatch.
constexpr std::array<FFinishButton, 2> InertPair(int32 Swatch) {
  return {FFinishButton{.Swatch = Swatch}, FFinishButton{.Swatch = Swatch}};
}

// Eight configured buttons (labels, swatches, materials in button order) followed by two inert
// ones with the generic swatch.
constexpr std::array<FFinishButton, 10> EightFinishes(const std::array<const char*, 8>& Labels,
                                                      const std::array<int32, 8>& Swatches,
                                                      const char* PartTag, int32 Slot,
                                                      const std::array<int32, 8>& Materials,
                                                      int32 GenericSwatch) {
  std::array<FFinishButton, 10> Buttons{};
  for (size_t Index = 0; Index < 8; ++Index) {
    Buttons[Index] = {Labels[Index], Swatches[Index], PartTag, Slot, Materials[Index]};
  }
  Buttons[8] = Buttons[9] = FFinishButton{.Swatch = GenericSwatch};
  return Buttons;
}

// Ten configured buttons whose swatches run from used-asset position FirstSwatch in order.
constexpr std::array<FFinishButton, 10> TenFinishes(const std::array<const char*, 10>& Labels,
                                                    int32 FirstSwatch, const char* PartTag,
                                                    int32 Slot,
                                                    const std::array<int32, 10>& Materials) {
  std::array<FFinishButton, 10> Buttons{};
  for (size_t Index = 0; Index < 10; ++Index) {
    Buttons[Index] = {Labels[Index], FirstSwatch + int32(Index), PartTag, Slot, Materials[Index]};
  }
  return Buttons;
}

// Ten inert buttons showing the generic swatch.
constexpr std::array<FFinishButton, 10> TenInert(int32 GenericSwatch) {
  std::array<FFinishButton, 10> Buttons{};
  for (FFinishButton& Button : Buttons) Button.Swatch = GenericSwatch;
  return Buttons;
}

// The labels of the wood and tint range, and the same with the first and fourth wood exchanged.
inline constexpr std::array<const char*, 8> WoodLabels = {"K516", "K512",    "K514",   "K518",
                                                          "K536", "BSporco", "Bianco", "Tortora"};
inline constexpr std::array<const char*, 8> WoodLabelsSwapped = {
    "K518", "K512", "K514", "K516", "K536", "BSporco", "Bianco", "Tortora"};
inline constexpr std::array<const char*, 10> LeatherLabels = {
    "EP263",  "EP2419", "EP2275", "EP2946", "EP3068",
    "EP3172", "EP5214", "EP5396", "EP817",  "EP342"};

// The 14 engine dependencies that every panel lists after its used assets.
inline constexpr std::array<CompactDependencyRow, 14> EngineDependencies = {{
    LoadLater::Roboto,
    LoadLater::Actor,
    LoadLater::ActorComponent,
    LoadBefore::SlateColor,
    LoadLater::StaticMeshComponent,
    LoadLater::GameplayStatics,
    LoadLater::KismetArrayLibrary,
    LoadLater::KismetMathLibrary,
    LoadLater::SceneComponent,
    LoadLater::ESlateColorStylingMode,
    LoadBefore::TextBlock,
    LoadBefore::UserWidget,
    LoadBefore::PointerToUberGraphFrame,
    LoadBefore::Button,
}};

// Used-asset rows from table rows, each listed as one that may load after the class.
template <size_t Count>
constexpr std::array<CompactDependencyRow, Count> UsedAssetRows(
    const std::array<AssetDependency::Index, Count>& TableRows) {
  std::array<CompactDependencyRow, Count> Rows{};
  for (size_t Index = 0; Index < Count; ++Index) Rows[Index] = {TableRows[Index], 0x02};
  return Rows;
}

// The swatch pictures of the wood and tint range and of the leather range, in swatch order.
inline constexpr std::array<AssetDependency::Index, 8> WoodSwatchAssets = {
    AssetDependency::k516_placeholder,   AssetDependency::k512_placeholder,
    AssetDependency::k514_placeholder,   AssetDependency::k518_placeholder,
    AssetDependency::k536_placeholder,   AssetDependency::biancosporco_placeholder,
    AssetDependency::bianco_placeholder, AssetDependency::tortora_placeholder};
inline constexpr std::array<AssetDependency::Index, 10> LeatherSwatchAssets = {
    AssetDependency::ecopelle263_placeholder,  AssetDependency::ecopelle2419_placeholder,
    AssetDependency::ecopelle2275_placeholder, AssetDependency::ecopelle2946_placeholder,
    AssetDependency::ecopelle3068_placeholder, AssetDependency::ecopelle3172_placeholder,
    AssetDependency::ecopelle5214_placeholder, AssetDependency::ecopelle5396_placeholder,
    AssetDependency::ecopelle817_placeholder,  AssetDependency::ecopelle342_placeholder};

// A range panel's used assets: the font and the click sound, the range's swatches, the generic
// swatch, then the range's materials in the panel's order.
template <size_t Count>
constexpr auto RangePanelAssets(const std::array<AssetDependency::Index, Count>& Swatches,
                                const std::array<AssetDependency::Index, Count>& Materials) {
  std::array<AssetDependency::Index, 3 + 2 * Count> Rows{};
  size_t Next = 0;
  Rows[Next++] = AssetDependency::AvenirNextLTPro;
  Rows[Next++] = AssetDependency::MouseClick_Cue;
  for (const AssetDependency::Index Swatch : Swatches) Rows[Next++] = Swatch;
  Rows[Next++] = AssetDependency::cambiomateriale_placeholder;
  for (const AssetDependency::Index Material : Materials) Rows[Next++] = Material;
  return UsedAssetRows(Rows);
}
constexpr auto WoodPanelAssetsWith(const std::array<AssetDependency::Index, 8>& Materials) {
  return RangePanelAssets(WoodSwatchAssets, Materials);
}
constexpr auto LeatherPanelAssetsWith(const std::array<AssetDependency::Index, 10>& Materials) {
  return RangePanelAssets(LeatherSwatchAssets, Materials);
}

// The used-asset lists that several panels share.
inline constexpr auto WoodPanelAssets = [] {
  using namespace AssetDependency;
  return WoodPanelAssetsWith({k536, k516, tortora, biancosporco, bianco, k514, k512, k518});
}();
inline constexpr auto LeatherPanelAssets = [] {
  using namespace AssetDependency;
  return LeatherPanelAssetsWith({ecopelle3068, ecopelle263, ecopelle817, ecopelle342, ecopelle2946,
                                 ecopelle5396, ecopelle5214, ecopelle3172, ecopelle2275,
                                 ecopelle2419});
}();

// Materials of the wood list above for WoodLabels and for WoodLabelsSwapped, in label order.
inline constexpr std::array<int32, 8> WoodPanelMaterials = {12, 17, 16, 18, 11, 14, 15, 13};
inline constexpr std::array<int32, 8> WoodPanelMaterialsSwapped = {18, 17, 16, 12, 11, 14, 15, 13};
// Swatch positions for labels in the order of a list's swatches (2 to 9), and for the order
// with the first and fourth exchanged.
inline constexpr std::array<int32, 8> WoodSwatches = {2, 3, 4, 5, 6, 7, 8, 9};
inline constexpr std::array<int32, 8> WoodSwatchesSwapped = {5, 3, 4, 2, 6, 7, 8, 9};
// Materials of the leather list for the leather labels, in label order.
inline constexpr std::array<int32, 10> LeatherPanelMaterials = {14, 22, 21, 17, 13,
                                                                20, 19, 18, 15, 16};

}  // namespace FinishPanelRows

namespace FinishPanelRows {

// A group's title, and the part and slot that its finishes set.
struct FGroupPart {
  const char* Title;
  const char* PartTag;
  int32 Slot;
};

// A panel of the wood and tint range on the wood panels' list: group 1 in label order, group 2
// with the first and fourth woods exchanged.
constexpr FFinishPanelTable WoodRangePanel(const FPanelIdentity& Identity, const FPanelFrame& Frame,
                                           const FGroupPart& Group1, const FGroupPart& Group2) {
  return {Identity,
          Frame,
          {{{Group1.Title, EFinishGrid::EightLabels, false, "VerticalBoxSlot_5",
             EightFinishes(WoodLabels, WoodSwatches, Group1.PartTag, Group1.Slot,
                           WoodPanelMaterials, 10)},
            {Group2.Title, EFinishGrid::EightLabels, false, "VerticalBoxSlot_15",
             EightFinishes(WoodLabelsSwapped, WoodSwatchesSwapped, Group2.PartTag, Group2.Slot,
                           WoodPanelMaterialsSwapped, 10)}}},
          WoodPanelAssets};
}

// A panel of the eco-leather range on the leather panels' list: ten finishes on slot 1 of the
// part, the second group collapsed.
constexpr FFinishPanelTable LeatherRangePanel(const FPanelIdentity& Identity, const char* Title,
                                              const char* PartTag) {
  return {Identity,
          {.BackgroundAlpha = 0.8f},
          {{{Title, EFinishGrid::TenLabels, false, "VerticalBoxSlot_5",
             TenFinishes(LeatherLabels, 2, PartTag, 1, LeatherPanelMaterials)},
            {"Oggetto 02", EFinishGrid::Bare, true, "VerticalBoxSlot_15", TenInert(12)}}},
          LeatherPanelAssets};
}

}  // namespace FinishPanelRows
