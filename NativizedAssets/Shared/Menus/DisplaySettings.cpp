/*
 * Turns a menu choice into changes on the game's user settings object. A resolution goes through a
 * console command and then full-screen mode, a quality preset through one setter per scalability
 * group. Both end with a single ApplySettings call.
 */
#include "Shared/Menus/DisplaySettings.h"

#include "Engine/GameUserSettings.h"
#include "Engine/KismetSystemLibrary.h"

namespace DisplaySettings {

namespace {
using FQualitySetter = void (UGameUserSettings::*)(int32);
// The position here is the index into FQualityPreset::Levels, so the two orders must match: with
// QualityLevel1, entry 5 passes 2 to SetVisualEffectQuality and the other seven pass 1.
constexpr FQualitySetter QualitySetters[8] = {
    &UGameUserSettings::SetViewDistanceQuality,   &UGameUserSettings::SetAntiAliasingQuality,
    &UGameUserSettings::SetPostProcessingQuality, &UGameUserSettings::SetShadowQuality,
    &UGameUserSettings::SetTextureQuality,        &UGameUserSettings::SetVisualEffectQuality,
    &UGameUserSettings::SetFoliageQuality,        &UGameUserSettings::SetShadingQuality,
};
}  // namespace

void ApplyResolution(UObject* MenuWidget, const char* Command) {
  UGameUserSettings* Settings = UGameUserSettings::GetGameUserSettings();
  KismetSystemLibrary::ExecuteConsoleCommand(MenuWidget, Command, nullptr);
  if (IsValid(Settings)) Settings->SetFullscreenMode(EWindowMode::Fullscreen);
  if (IsValid(Settings)) Settings->ApplySettings(false);
}

void ApplyQualityPreset(const FQualityPreset& Preset) {
  UGameUserSettings* Settings = UGameUserSettings::GetGameUserSettings();
  for (int32 Group = 0; Group < 8; ++Group) {
    // Read into a local: GCC 12's bounds sanitizer misreads an indexed member pointer in ->*.
    const FQualitySetter Setter = QualitySetters[Group];
    if (IsValid(Settings)) (Settings->*Setter)(Preset.Levels[Group]);
  }
  if (IsValid(Settings)) Settings->ApplySettings(false);
}

}  // namespace DisplaySettings
