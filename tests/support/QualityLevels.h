#pragma once
// Sets every quality group of the settings at once, through the eight setters.

#include "Engine/GameUserSettings.h"

namespace TestSupport {

inline void SetAllQuality(UGameUserSettings& Settings,
                          const UGameUserSettings::FQualityLevels& Levels) {
  Settings.SetViewDistanceQuality(Levels.ViewDistance);
  Settings.SetAntiAliasingQuality(Levels.AntiAliasing);
  Settings.SetPostProcessingQuality(Levels.PostProcess);
  Settings.SetShadowQuality(Levels.Shadow);
  Settings.SetTextureQuality(Levels.Texture);
  Settings.SetVisualEffectQuality(Levels.Effects);
  Settings.SetFoliageQuality(Levels.Foliage);
  Settings.SetShadingQuality(Levels.Shading);
}

}  // namespace TestSupport
