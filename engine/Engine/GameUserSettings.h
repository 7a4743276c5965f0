#pragma once
// The user's display settings: resolution, window mode and the eight scalability groups,
// saved in GameUserSettings.ini and read back at the next start.

#include <string>

#include "CoreUObject/Class.h"
#include "Engine/Engine.h"
#include "Engine/EngineTypes.h"

class UGameUserSettings : public UObject {
  DECLARE_ENGINE_CLASS(UGameUserSettings, UObject)
 public:
  // The engine's settings object; null before the engine has loaded it or after shutdown.
  static UGameUserSettings* GetGameUserSettings();

  void SetScreenResolution(FIntPoint Resolution);
  FIntPoint GetScreenResolution() const { return Resolution; }
  void SetFullscreenMode(EWindowMode Mode) { FullscreenMode = Mode; }
  EWindowMode GetFullscreenMode() const { return FullscreenMode; }

  // Levels are clamped to 0..4.
  void SetViewDistanceQuality(int32 Value);
  void SetAntiAliasingQuality(int32 Value);
  void SetPostProcessingQuality(int32 Value);
  void SetShadowQuality(int32 Value);
  void SetTextureQuality(int32 Value);
  void SetVisualEffectQuality(int32 Value);
  void SetFoliageQuality(int32 Value);
  void SetShadingQuality(int32 Value);
  struct FQualityLevels {
    int32 ViewDistance = 3, AntiAliasing = 3, PostProcess = 3, Shadow = 3, Texture = 3,
          Effects = 3, Foliage = 3, Shading = 3;
    bool operator==(const FQualityLevels&) const = default;
  };
  const FQualityLevels& GetQualityLevels() const { return Quality; }

  // Applies resolution, window mode and quality to the engine, then saves.
  void ApplySettings(bool bCheckForCommandLineOverrides);
  // Writes the file atomically (a temporary file renamed over the old one).
  bool SaveSettings();
  // Reads the file; a missing file gives the defaults, a corrupt or unreadable one gives one
  // warning and the defaults.
  void LoadSettings();
  void SetToDefaults();

  // Where the file lives; set by the engine from its saved directory.
  std::string ConfigFilePath;
  // What was last applied (for the visitor console).
  FQualityLevels AppliedQuality;
  int32 ApplyCount = 0;

 private:
  FIntPoint Resolution{1920, 1080};
  EWindowMode FullscreenMode = EWindowMode::Fullscreen;
  FQualityLevels Quality;
};
