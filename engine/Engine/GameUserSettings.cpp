/*
 * Keeps the user's display choices in three places: the chosen values, the applied values and the
 * settings file. The setters check or clamp a value and change only the chosen copy; ApplySettings
 * passes it on and then saves. Loading goes the other way, starting from defaults and replacing
 * just what the file gives in usable form. One table of quality groups drives reading, saving and
 * logging, so the three stay in step. The engine holds the single settings object, which is
 * created at start-up and released before a new one takes its place.
 */
#include "Engine/GameUserSettings.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>
#include <vector>

#include <fmt/ranges.h>

#include "Core/IniFile.h"
#include "Core/Log.h"

IMPLEMENT_ENGINE_CLASS(UGameUserSettings, "/Script/Engine", "GameUserSettings", CLASS_Config,
                       "GameUserSettings")

namespace {

constexpr const char* LogCategory = "LogGameUserSettings";
constexpr const char* SettingsSection = "/Script/Engine.GameUserSettings";
constexpr const char* ScalabilitySection = "ScalabilityGroups";
constexpr const char* ResolutionXKey = "ResolutionSizeX";
constexpr const char* ResolutionYKey = "ResolutionSizeY";
constexpr const char* FullscreenModeKey = "FullscreenMode";

using FQualityLevels = UGameUserSettings::FQualityLevels;

// The eight groups in the order the system sets them, with their keys in the file.
struct FQualityGroup {
  // A pointer to member lets loops reach each level by table row. A new group needs a field in
  // FQualityLevels, a row here and a setter.
  int32 FQualityLevels::*Level;
  const char* Key;
  const char* Label;
};
constexpr FQualityGroup QualityGroups[] = {
    {&FQualityLevels::ViewDistance, "sg.ViewDistanceQuality", "view distance"},
    {&FQualityLevels::AntiAliasing, "sg.AntiAliasingQuality", "anti-aliasing"},
    {&FQualityLevels::PostProcess, "sg.PostProcessQuality", "post-processing"},
    {&FQualityLevels::Shadow, "sg.ShadowQuality", "shadow"},
    {&FQualityLevels::Texture, "sg.TextureQuality", "texture"},
    {&FQualityLevels::Effects, "sg.EffectsQuality", "visual effect"},
    {&FQualityLevels::Foliage, "sg.FoliageQuality", "foliage"},
    {&FQualityLevels::Shading, "sg.ShadingQuality", "shading"},
};

// Takes 64 bits so that the clamp comes before the narrowing: 4294967299 becomes 4, whereas
// casting first would turn it into 3. A level of -5 becomes 0.
int32 ClampQuality(int64 Value) {
  return int32(std::clamp<int64>(Value, UGameUserSettings::MinQualityLevel,
                                 UGameUserSettings::MaxQualityLevel));
}

bool IsValidAxis(int64 Axis) {
  return Axis >= UGameUserSettings::MinResolutionAxis &&
         Axis <= UGameUserSettings::MaxResolutionAxis;
}

bool IsValidResolution(FIntPoint Size) {
  return IsValidAxis(Size.X) && IsValidAxis(Size.Y);
}

// Tests the plain number before it is cast to the byte-sized enum, where 256 would wrap to 0 and
// pass as Fullscreen.
bool IsValidWindowMode(int64 Mode) {
  return Mode >= int64(EWindowMode::Fullscreen) && Mode <= int64(EWindowMode::Windowed);
}

const char* WindowModeName(EWindowMode Mode) {
  switch (Mode) {
    case EWindowMode::Fullscreen:
      return "Fullscreen";
    case EWindowMode::WindowedFullscreen:
      return "WindowedFullscreen";
    case EWindowMode::Windowed:
      return "Windowed";
  }
  // Reached only by a value outside the enumerators, which the setter and the loader both reject.
  return "?";
}

// The whole text must be a decimal integer.
std::optional<int64> ParseInteger(const std::string& Text) {
  int64 Value = 0;
  const char* End = Text.data() + Text.size();
  const auto [Stop, Error] = std::from_chars(Text.data(), End, Value);
  // Comparing Stop with End rejects trailing text such as "12abc". Empty text, a leading '+' or
  // space, and numbers too big for 64 bits fail as well.
  if (Error != std::errc() || Stop != End) return std::nullopt;
  return Value;
}

// A value from the file as the log shows it: short, and with no control bytes for the terminal.
std::string QuoteForLog(const std::string& Text) {
  constexpr size_t MaxShown = 40;
  std::string Shown;
  for (const char Character : Text.substr(0, MaxShown)) {
    const auto Byte = static_cast<unsigned char>(Character);
    Shown += Byte >= 0x20 && Byte < 0x7f ? Character : '?';
  }
  return fmt::format("\"{}{}\"", Shown, Text.size() > MaxShown ? "..." : "");
}

// What a file holds: every key that reads cleanly, the defaults for the others.
struct FLoadedSettings {
  // SetToDefaults takes its values from a fresh FLoadedSettings, so these initializers are what a
  // reset gives.
  FIntPoint Resolution{1920, 1080};
  EWindowMode FullscreenMode = EWindowMode::Fullscreen;
  FQualityLevels Quality;
};

// Reads the known keys one by one; what cannot be used is described in OutProblems and keeps
// its default. The resolution is one value: both sides or neither.
void ReadSettings(const FIniFile& Ini, FLoadedSettings& Out,
                  std::vector<std::string>& OutProblems) {
  // An absent key is no problem and returns nothing silently; only text that is present but does
  // not parse is reported.
  auto ReadInteger = [&](const char* Section, const char* Key) -> std::optional<int64> {
    const std::string* Text = Ini.Find(Section, Key);
    if (!Text) return std::nullopt;
    std::optional<int64> Value = ParseInteger(*Text);
    if (!Value)
      OutProblems.push_back(fmt::format("{} {} is not a whole number", Key, QuoteForLog(*Text)));
    return Value;
  };

  for (const FQualityGroup& Group : QualityGroups) {
    if (const std::optional<int64> Level = ReadInteger(ScalabilitySection, Group.Key)) {
      // A level out of range is clamped without a report, so 9 loads as 4.
      Out.Quality.*Group.Level = ClampQuality(*Level);
    }
  }
  // Presence is tested apart from parsing. With the width "abc" and the height 1080 both keys
  // exist, so only the bad number is reported, not a missing side, and the default resolution
  // stays.
  const bool bHasWidth = Ini.Find(SettingsSection, ResolutionXKey);
  const bool bHasHeight = Ini.Find(SettingsSection, ResolutionYKey);
  const std::optional<int64> Width = ReadInteger(SettingsSection, ResolutionXKey);
  const std::optional<int64> Height = ReadInteger(SettingsSection, ResolutionYKey);
  if (bHasWidth != bHasHeight) {
    OutProblems.push_back(
        fmt::format("it holds only one of {} and {}", ResolutionXKey, ResolutionYKey));
  } else if (Width && Height) {
    if (IsValidAxis(*Width) && IsValidAxis(*Height)) {
      Out.Resolution = FIntPoint{int32(*Width), int32(*Height)};
    } else {
      OutProblems.push_back(fmt::format("the resolution {}x{} is outside {}..{} per side", *Width,
                                        *Height, UGameUserSettings::MinResolutionAxis,
                                        UGameUserSettings::MaxResolutionAxis));
    }
  }
  if (const std::optional<int64> Mode = ReadInteger(SettingsSection, FullscreenModeKey)) {
    if (IsValidWindowMode(*Mode)) {
      Out.FullscreenMode = EWindowMode(*Mode);
    } else {
      OutProblems.push_back(fmt::format("{} {} is not 0, 1 or 2", FullscreenModeKey, *Mode));
    }
  }
}

}  // namespace

// IsValid filters out an object already marked for destruction that the weak pointer may still
// reach.
UGameUserSettings* UGameUserSettings::GetGameUserSettings() {
  UGameUserSettings* Settings = FEngine::Get().GetGameUserSettings();
  return IsValid(Settings) ? Settings : nullptr;
}

// A rejected size leaves the former one in place. An accepted one reaches the engine only through
// ApplySettings.
void UGameUserSettings::SetScreenResolution(FIntPoint InResolution) {
  if (!IsValidResolution(InResolution)) {
    UE_LOG(LogCategory, ELogVerbosity::Warning,
           "Ignoring the resolution {}x{}: each side must be {}..{}", InResolution.X,
           InResolution.Y, MinResolutionAxis, MaxResolutionAxis);
    return;
  }
  Resolution = InResolution;
}

void UGameUserSettings::SetFullscreenMode(EWindowMode Mode) {
  if (!IsValidWindowMode(int64(Mode))) {
    UE_LOG(LogCategory, ELogVerbosity::Warning, "Ignoring the window mode {}", int(Mode));
    return;
  }
  FullscreenMode = Mode;
}

// This setter and the seven below store the clamped level in Quality alone; AppliedQuality keeps
// the old one until ApplySettings runs.
void UGameUserSettings::SetViewDistanceQuality(int32 Value) {
  Quality.ViewDistance = ClampQuality(Value);
}
void UGameUserSettings::SetAntiAliasingQuality(int32 Value) {
  Quality.AntiAliasing = ClampQuality(Value);
}
void UGameUserSettings::SetPostProcessingQuality(int32 Value) {
  Quality.PostProcess = ClampQuality(Value);
}
void UGameUserSettings::SetShadowQuality(int32 Value) {
  Quality.Shadow = ClampQuality(Value);
}
void UGameUserSettings::SetTextureQuality(int32 Value) {
  Quality.Texture = ClampQuality(Value);
}
void UGameUserSettings::SetVisualEffectQuality(int32 Value) {
  Quality.Effects = ClampQuality(Value);
}
void UGameUserSettings::SetFoliageQuality(int32 Value) {
  Quality.Foliage = ClampQuality(Value);
}
void UGameUserSettings::SetShadingQuality(int32 Value) {
  Quality.Shading = ClampQuality(Value);
}

// Resets the chosen values only; the applied copies and the file stay as they were.
void UGameUserSettings::SetToDefaults() {
  const FLoadedSettings Defaults;
  Resolution = Defaults.Resolution;
  FullscreenMode = Defaults.FullscreenMode;
  Quality = Defaults.Quality;
}

// The engine takes no resolution or window options on its command line, so
// bCheckForCommandLineOverrides has nothing to check.
void UGameUserSettings::ApplySettings(bool /*bCheckForCommandLineOverrides*/) {
  FEngine::Get().SetSystemResolution(Resolution);
  AppliedFullscreenMode = FullscreenMode;
  AppliedQuality = Quality;
  ++ApplyCount;
  std::string Levels;
  for (const FQualityGroup& Group : QualityGroups) {
    Levels += fmt::format("{}{} {}", Levels.empty() ? "" : ", ", Group.Label, Quality.*Group.Level);
  }
  UE_LOG(LogCategory, ELogVerbosity::Log, "Applied {}x{} {}, quality {}", Resolution.X,
         Resolution.Y, WindowModeName(FullscreenMode), Levels);
  SaveSettings();
}

// Loads the file, sets our keys in it and writes it all back. A missing file is not a failure: the
// keys go into an empty set and the save writes a new file.
bool UGameUserSettings::SaveSettings() {
  if (ConfigFilePath.empty()) {
    UE_LOG(LogCategory, ELogVerbosity::Error, "Cannot save the settings: no settings file set");
    return false;
  }
  // Only our keys change: whatever else the file holds (the engine's other settings, other
  // sections) is written back as it stands, in its order.
  FIniFile Ini;
  std::string ReadError;
  if (Ini.Load(ConfigFilePath, &ReadError) == FIniFile::ELoadResult::Failed) {
    // What the file holds is not known, so writing ours in its place could lose all of it.
    if (!bReportedUnreadableFile) {
      UE_LOG(LogCategory, ELogVerbosity::Warning,
             "The settings file '{}' is kept as it is, since it could not be read: {}; the "
             "settings apply to this session only",
             ConfigFilePath, ReadError);
      bReportedUnreadableFile = true;
    }
    return false;
  }
  // These are the sections and keys that ReadSettings looks up, and the setters keep the values in
  // range, so a saved file reads back to the same settings.
  Ini.Set(SettingsSection, ResolutionXKey, std::to_string(Resolution.X));
  Ini.Set(SettingsSection, ResolutionYKey, std::to_string(Resolution.Y));
  Ini.Set(SettingsSection, FullscreenModeKey, std::to_string(int(FullscreenMode)));
  for (const FQualityGroup& Group : QualityGroups) {
    Ini.Set(ScalabilitySection, Group.Key, std::to_string(Quality.*Group.Level));
  }
  std::string Error;
  if (!Ini.Save(ConfigFilePath, &Error)) {
    UE_LOG(LogCategory, ELogVerbosity::Error,
           "Cannot save the settings file '{}': {}; the previous file is kept", ConfigFilePath,
           Error);
    return false;
  }
  return true;
}

// The defaults are set first, so each early return leaves a complete set of values.
void UGameUserSettings::LoadSettings() {
  SetToDefaults();
  if (ConfigFilePath.empty()) return;
  FIniFile Ini;
  std::string Error;
  switch (Ini.Load(ConfigFilePath, &Error)) {
    case FIniFile::ELoadResult::Missing:
      return;
    case FIniFile::ELoadResult::Failed:
      UE_LOG(LogCategory, ELogVerbosity::Warning,
             "Ignoring the settings file '{}' and using the defaults: {}", ConfigFilePath, Error);
      return;
    case FIniFile::ELoadResult::Loaded:
      break;
  }
  // Starts out holding the defaults, so a key that ReadSettings cannot use needs no further
  // handling here.
  FLoadedSettings Loaded;
  std::vector<std::string> Problems;
  if (!Ini.GetBadLines().empty()) {
    Problems.push_back(fmt::format("skipped {}", Ini.DescribeBadLines()));
  }
  ReadSettings(Ini, Loaded, Problems);
  Resolution = Loaded.Resolution;
  FullscreenMode = Loaded.FullscreenMode;
  Quality = Loaded.Quality;
  // All problems are joined into one warning, however many keys are bad.
  if (!Problems.empty()) {
    UE_LOG(LogCategory, ELogVerbosity::Warning,
           "Settings file '{}': {}; the values that read cleanly are used, defaults for the rest",
           ConfigFilePath, fmt::join(Problems, "; "));
  }
}

// With an empty SavedDir the file path stays empty, so LoadSettings stops at the defaults and each
// SaveSettings fails with an error.
UGameUserSettings* CreateEngineGameUserSettings(const std::string& SavedDir) {
  ReleaseEngineGameUserSettings();
  // Standalone: the engine holds it for the whole session, whichever world is current.
  auto* Settings = NewObject<UGameUserSettings>(nullptr, NAME_None, RF_Standalone | RF_Transient);
  if (!Settings) return nullptr;
  if (SavedDir.empty()) {
    UE_LOG(LogCategory, ELogVerbosity::Error,
           "No saved directory: the settings start at the defaults and cannot be saved");
  } else {
    Settings->ConfigFilePath =
        (std::filesystem::path(SavedDir) / "Config" / "GameUserSettings.ini").string();
  }
  Settings->LoadSettings();
  // The engine starts as the user last left it.
  FEngine::Get().SetSystemResolution(Settings->GetScreenResolution());
  // The applied copies are filled directly, because ApplySettings would also write the file and
  // count as an application.
  Settings->AppliedFullscreenMode = Settings->GetFullscreenMode();
  Settings->AppliedQuality = Settings->GetQualityLevels();
  // GetGameUserSettings returns null until this line, so the object is published only once it is
  // loaded.
  FEngine::Get().SetGameUserSettings(Settings);
  return Settings;
}

void ReleaseEngineGameUserSettings() {
  if (UGameUserSettings* Settings = FEngine::Get().GetGameUserSettings()) {
    // The standalone flag would keep the object alive through collections, so it is cleared before
    // the object is marked. With no object held, the function just stores null, so it can be
    // called at any time.
    Settings->ClearFlags(RF_Standalone);
    Settings->MarkPendingKill();
  }
  FEngine::Get().SetGameUserSettings(nullptr);
}
