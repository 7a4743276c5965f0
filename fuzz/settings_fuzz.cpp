// The user's settings file: any file loads without fault, and what a save writes loads back to
// the same settings.

#include "Engine/GameUserSettings.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  // One object for the run: loading starts from the defaults each time.
  static UGameUserSettings* const Settings = [] {
    auto* Object = NewObject<UGameUserSettings>(nullptr, NAME_None, RF_Standalone);
    Object->ConfigFilePath = FuzzSupport::WriteScratchFile("Config/GameUserSettings.ini", "");
    return Object;
  }();
  FuzzSupport::WriteScratchFile("Config/GameUserSettings.ini", FuzzSupport::AsText(Data, Size));
  Settings->LoadSettings();
  const FIntPoint Resolution = Settings->GetScreenResolution();
  const EWindowMode Mode = Settings->GetFullscreenMode();
  const UGameUserSettings::FQualityLevels Quality = Settings->GetQualityLevels();
  FuzzSupport::Require(Settings->SaveSettings(), "the settings save");
  Settings->LoadSettings();
  FuzzSupport::Require(Settings->GetScreenResolution() == Resolution &&
                           Settings->GetFullscreenMode() == Mode &&
                           Settings->GetQualityLevels() == Quality,
                       "a saved file loads back to the same settings");
  return 0;
}
