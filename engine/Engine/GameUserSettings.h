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

  // A size outside MinResolutionAxis..MaxResolutionAxis is rejected with a warning.
  void SetScreenResolution(FIntPoint Resolution);
  FIntPoint GetScreenResolution() const { return Resolution; }
  // A mode outside the three is rejected with a warning.
  void SetFullscreenMode(EWindowMode Mode);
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
    int32 ViewDistance = 3, AntiAliasing = 3, PostProcess = 3, Shadow = 3, Texture = 3, Effects = 3,
          Foliage = 3, Shading = 3;
    bool operator==(const FQualityLevels&) const = default;
  };
  const FQualityLevels& GetQualityLevels() const { return Quality; }

  // Applies resolution, window mode and quality to the engine, then saves.
  void ApplySettings(bool bCheckForCommandLineOverrides);
  // Writes our keys into the file atomically (a temporary file renamed over the old one); every
  // other key and section of the file stays as it was, in its order. A file that is there but
  // cannot be read (too large, no permission, not a regular file) is never replaced: the save
  // fails, with one warning in the object's life naming the file and the reason.
  bool SaveSettings();
  // Reads the file; a missing file gives the defaults. A damaged one gives one warning: keys
  // that read cleanly are used, the others keep their defaults. An unreadable one gives one
  // warning and the defaults.
  void LoadSettings();
  void SetToDefaults();

  // Where the file lives; set by the engine from its saved directory.
  std::string ConfigFilePath;
  // What was last applied (for the visitor console); the resolution goes to the engine.
  FQualityLevels AppliedQuality;
  EWindowMode AppliedFullscreenMode = EWindowMode::Fullscreen;
  int32 ApplyCount = 0;

  // Resolutions outside this range per axis are rejected by the setter and the loader.
  static constexpr int32 MinResolutionAxis = 1;
  static constexpr int32 MaxResolutionAxis = 16384;
  static constexpr int32 MinQualityLevel = 0;
  static constexpr int32 MaxQualityLevel = 4;

 private:
  FIntPoint Resolution{1920, 1080};
  EWindowMode FullscreenMode = EWindowMode::Fullscreen;
  FQualityLevels Quality;
  bool bReportedUnreadableFile = false;
};

// Creates the engine's settings object for the saved directory (the file is
// SavedDir/Config/GameUserSettings.ini), loads it, starts the engine at its resolution and quality,
// and makes it the object GetGameUserSettings returns.
UGameUserSettings* CreateEngineGameUserSettings(const std::string& SavedDir);
// Marks the engine's settings object for destruction; GetGameUserSettings returns null after.
void ReleaseEngineGameUserSettings();
