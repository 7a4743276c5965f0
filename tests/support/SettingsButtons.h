#pragma once
// The resolution and quality buttons that the launch menu and the in-game menus share, with what
// a click on each sets, from a start state in which every value it writes is a change.

#include "Core/Math.h"
#include "Engine/GameUserSettings.h"

namespace TestSupport {

struct FSettingsButtonCase {
  const char* Name;
  const char* Button;
  // Resolution buttons: the command and the resolution; quality buttons: none and the levels.
  const char* Command;
  FIntPoint Resolution;
  UGameUserSettings::FQualityLevels Quality;
};

// The state each case starts from, so that every value a button writes is a change.
inline const UGameUserSettings::FQualityLevels StartQuality{0, 0, 0, 0, 0, 0, 0, 0};
constexpr EWindowMode StartWindowMode = EWindowMode::Windowed;
constexpr FIntPoint StartResolution{1920, 1080};

inline const FSettingsButtonCase SettingsButtonCases[] = {
    {"FullHD", "pulsante_qualitagrafica_fullhd", "r.setres 1920x1080", {1920, 1080}, StartQuality},
    {"HalfHD", "pulsante_qualitagrafica_halfhd", "r.setres 1536x864", {1536, 864}, StartQuality},
    {"HD", "pulsante_qualitagrafica_hd", "r.setres 1280x720", {1280, 720}, StartQuality},
    {"Fotorealistica",
     "pulsante_qualitagrafica_fotorealistica",
     nullptr,
     StartResolution,
     {4, 4, 4, 4, 4, 4, 4, 4}},
    {"MoltoAlta",
     "pulsante_qualitagrafica_moltoalta",
     nullptr,
     StartResolution,
     {3, 3, 3, 3, 3, 3, 3, 3}},
    {"Alta", "pulsante_qualitagrafica_alta", nullptr, StartResolution, {2, 2, 2, 2, 2, 2, 2, 2}},
    // Visual effects stay at 2.
    {"Media", "pulsante_qualitagrafica_media", nullptr, StartResolution, {1, 1, 1, 1, 1, 2, 1, 1}},
};

inline void PrintTo(const FSettingsButtonCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

}  // namespace TestSupport
