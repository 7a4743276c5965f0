#pragma once
// The display options that the launch menu and both in-game menus share: three resolution
// actions and four quality presets, one operation each.

#include "CoreUObject/Object.h"

namespace DisplaySettings {

// The quality level of each scalability group, in the order the groups are always set:
// view distance, anti-aliasing, post-processing, shadow, texture, visual effect, foliage, shading.
struct FQualityPreset {
  int32 Levels[8];
};

// "Media" keeps visual effects at 2.
inline constexpr FQualityPreset QualityLevel1{{1, 1, 1, 1, 1, 2, 1, 1}};
inline constexpr FQualityPreset QualityLevel2{{2, 2, 2, 2, 2, 2, 2, 2}};
inline constexpr FQualityPreset QualityLevel3{{3, 3, 3, 3, 3, 3, 3, 3}};
inline constexpr FQualityPreset QualityLevel4{{4, 4, 4, 4, 4, 4, 4, 4}};

inline constexpr const char* FullHDCommand = "r.setres 1920x1080";
inline constexpr const char* HalfHDCommand = "r.setres 1536x864";
inline constexpr const char* HDCommand = "r.setres 1280x720";

// Fetches the settings, runs the console command for the menu whatever the settings, then sets
// full-screen mode and applies when the settings object is valid.
void ApplyResolution(UObject* MenuWidget, const char* Command);

// Sets the eight groups (each call only while the settings object is valid), then applies.
void ApplyQualityPreset(const FQualityPreset& Preset);

inline void ApplyQualityLevel1() {
  ApplyQualityPreset(QualityLevel1);
}
inline void ApplyQualityLevel2() {
  ApplyQualityPreset(QualityLevel2);
}
inline void ApplyQualityLevel3() {
  ApplyQualityPreset(QualityLevel3);
}
inline void ApplyQualityLevel4() {
  ApplyQualityPreset(QualityLevel4);
}

}  // namespace DisplaySettings
