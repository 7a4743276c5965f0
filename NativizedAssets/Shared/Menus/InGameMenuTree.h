#pragma once
// The in-game menu's widget tree as data, for the walkthrough and the floor plan: instructions,
// the "Menu" and "Guida" bars, the main menu column and the display settings column. One
// builder over a variant row; each menu class holds its own row.

#include <array>

#include "Shared/Runtime/WidgetTreeData.h"

// Positions in the used-asset lists of both in-game menus.
namespace InGameMenuAssets {
inline constexpr int32 Font = 0;
// data_immagine01 and data_immagine02; data_immagine03 and data_immagine04 in the floor plan.
inline constexpr int32 InstructionsPicture01 = 1;
inline constexpr int32 InstructionsPicture02 = 2;
inline constexpr int32 MouseClick = 3;
inline constexpr int32 DataImmagine06 = 4;
inline constexpr int32 DataImmagine07 = 5;
inline constexpr int32 Immagine03 = 6;
inline constexpr int32 DataImmagine05 = 7;
}  // namespace InGameMenuAssets

// Keys of the nineteen texts, in the order of the tree.
struct FInGameMenuKeys {
  const char* Istruzioni;
  const char* FirstInstruction;
  const char* SecondInstruction;
  const char* ChiudiIstruzioni;
  const char* Menu;
  const char* Guida;
  const char* Menu01;
  const char* QualitaGrafica;
  const char* ChiudiMenu;
  const char* BackLabel;
  std::array<const char*, 9> Settings;  // in the settings column's order
};

// What the floor plan's menu names, says and keys differently; the rest is the same tree.
struct FInGameMenuVariantRow {
  const char* TextNamespace;
  FInGameMenuKeys Keys;
  const char* FirstInstruction;
  const char* FirstInstructionSource;
  const char* SecondInstruction;
  const char* SecondInstructionSource;
  const char* MenuBarPicture;
  const char* GuideBarPicture;
  const char* BackLabel;
};

FWidgetNode MakeInGameMenuTree(const FInGameMenuVariantRow& Row);
FTreeStyle MakeInGameMenuTreeStyle(const FInGameMenuVariantRow& Row);
