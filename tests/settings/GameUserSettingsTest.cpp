/*
 * Checks how the game's user settings are loaded, applied and saved, including damaged, unreadable
 * and unwritable files. Each test gets its own folder, and the settings file in it is written
 * either by the test or by the settings object. Most tests load a fresh object from that file,
 * change it, apply or save it, and then compare the object, the file's text and the log. The log
 * and the engine's resolution are shared by the whole process, so the fixture clears the one
 * before each test and restores the other afterwards.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "Core/IniFile.h"
#include "Core/Log.h"
#include "Engine/Engine.h"
#include "Engine/GameUserSettings.h"
#include "support/QualityLevels.h"

namespace fs = std::filesystem;
using FQualityLevels = UGameUserSettings::FQualityLevels;

namespace {

// Log lines of other categories are left out of the counts, so unrelated messages cannot upset
// them.
constexpr const char* Category = "LogGameUserSettings";

// The "Media" preset: every group 1 except visual effects at 2.
const FQualityLevels MediumPreset{1, 1, 1, 1, 1, 2, 1, 1};

class GameUserSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static int Counter = 0;
    // The process id and the counter together give a folder of its own to each test, also when
    // several test programs run at once.
    SavedDir = fs::temp_directory_path() / ("quorvella-settings-" + std::to_string(::getpid()) +
                                            "-" + std::to_string(Counter++));
    fs::remove_all(SavedDir);
    fs::create_directories(SavedDir);
    FOutputLog::Get().Clear();
    // Applying settings changes the engine's resolution, so the value found here is put back in
    // TearDown.
    EngineResolution = FEngine::Get().GetSystemResolution();
  }
  void TearDown() override {
    ReleaseEngineGameUserSettings();
    FEngine::Get().SetSystemResolution(EngineResolution);
    std::error_code Ignored;
    // A test may leave the folder without write permission, and its files could then not be
    // removed. The error is ignored because some tests never create the folder.
    fs::permissions(ConfigDir(), fs::perms::owner_all, fs::perm_options::add, Ignored);
    fs::remove_all(SavedDir, Ignored);
  }

  fs::path ConfigDir() const { return SavedDir / "Config"; }
  fs::path SettingsFile() const { return ConfigDir() / "GameUserSettings.ini"; }

  void WriteSettingsFile(const std::string& Text) const {
    fs::create_directories(ConfigDir());
    // Binary mode writes the bytes unchanged, which the cases with NUL and other control bytes
    // rely on.
    std::ofstream(SettingsFile(), std::ios::binary) << Text;
  }
  std::string ReadSettingsFile() const {
    std::ostringstream Text;
    // A file that cannot be opened gives an empty string, not a failure.
    Text << std::ifstream(SettingsFile(), std::ios::binary).rdbuf();
    return Text.str();
  }
  // A settings object reading the file of this test, as the engine's would.
  UGameUserSettings* LoadFresh() const {
    // The path must be set before loading, since it decides which file is read. Each call makes a
    // new object, so nothing from an earlier load or an unsaved change can show up in it.
    auto* Settings = NewObject<UGameUserSettings>();
    Settings->ConfigFilePath = SettingsFile().string();
    Settings->LoadSettings();
    return Settings;
  }
  static int CountLines(ELogVerbosity::Type Verbosity, const std::string& Contains = {}) {
    int Count = 0;
    for (const FLogLine& Line : FOutputLog::Get().Lines()) {
      // Each matching line adds one, as the condition converts to 0 or 1. The default empty text
      // is found at position 0 of any message, so leaving it out counts by verbosity alone.
      Count += Line.Category == Category && Line.Verbosity == Verbosity &&
               Line.Message.find(Contains) != std::string::npos;
    }
    return Count;
  }
  static void ExpectDefaults(const UGameUserSettings& Settings) {
    EXPECT_EQ(Settings.GetScreenResolution(), (FIntPoint{1920, 1080}));
    EXPECT_EQ(Settings.GetFullscreenMode(), EWindowMode::Fullscreen);
    EXPECT_EQ(Settings.GetQualityLevels(), FQualityLevels{});
  }
  std::vector<fs::path> TemporaryFiles() const {
    std::vector<fs::path> Found;
    // The iterator throws when the folder is missing, so the folder has to exist by now. Entries
    // come in no fixed order, and callers that compare several names must sort them.
    for (const auto& Entry : fs::directory_iterator(ConfigDir())) {
      if (Entry.path().filename().string().find(".tmp") != std::string::npos) {
        Found.push_back(Entry.path());
      }
    }
    return Found;
  }

  fs::path SavedDir;
  FIntPoint EngineResolution;
};

TEST_F(GameUserSettingsTest, EngineObjectAppliesSavesAndReadsBack) {
  UGameUserSettings* Settings = CreateEngineGameUserSettings(SavedDir.string());
  ASSERT_NE(Settings, nullptr);
  EXPECT_EQ(UGameUserSettings::GetGameUserSettings(), Settings);
  EXPECT_EQ(Settings->ConfigFilePath, SettingsFile().string());
  ExpectDefaults(*Settings);
  // Creating the settings object writes nothing; the file first appears with ApplySettings below.
  EXPECT_FALSE(fs::exists(SettingsFile()));

  Settings->SetScreenResolution({1280, 720});
  Settings->SetFullscreenMode(EWindowMode::Windowed);
  TestSupport::SetAllQuality(*Settings, MediumPreset);
  Settings->ApplySettings(false);

  EXPECT_EQ(FEngine::Get().GetSystemResolution(), (FIntPoint{1280, 720}));
  EXPECT_EQ(Settings->AppliedQuality, MediumPreset);
  EXPECT_EQ(Settings->AppliedFullscreenMode, EWindowMode::Windowed);
  EXPECT_EQ(Settings->ApplyCount, 1);
  EXPECT_EQ(CountLines(ELogVerbosity::Log, "1280x720"), 1);
  EXPECT_TRUE(fs::exists(SettingsFile()));

  ReleaseEngineGameUserSettings();
  EXPECT_TRUE(Settings->IsPendingKill());
  EXPECT_EQ(UGameUserSettings::GetGameUserSettings(), nullptr);

  // Moves the engine away from the saved 1280x720, so that the resolution check after reloading
  // proves that creating the object also applies the loaded resolution.
  FEngine::Get().SetSystemResolution({1920, 1080});
  UGameUserSettings* Reloaded = CreateEngineGameUserSettings(SavedDir.string());
  ASSERT_NE(Reloaded, nullptr);
  EXPECT_NE(Reloaded, Settings);
  EXPECT_EQ(UGameUserSettings::GetGameUserSettings(), Reloaded);
  EXPECT_EQ(Reloaded->GetScreenResolution(), (FIntPoint{1280, 720}));
  EXPECT_EQ(Reloaded->GetFullscreenMode(), EWindowMode::Windowed);
  EXPECT_EQ(Reloaded->GetQualityLevels(), MediumPreset);
  EXPECT_EQ(FEngine::Get().GetSystemResolution(), (FIntPoint{1280, 720}));
  EXPECT_EQ(CountLines(ELogVerbosity::Warning) + CountLines(ELogVerbosity::Error), 0);
}

TEST_F(GameUserSettingsTest, WritesTheEngineFileFormat) {
  UGameUserSettings* Settings = LoadFresh();
  Settings->SetScreenResolution({1536, 864});
  Settings->SetFullscreenMode(EWindowMode::WindowedFullscreen);
  // The values run 4, 3, 2, 1, 0 and start again at 4, so neighbouring groups always differ and a
  // swap of two would show in the text below.
  TestSupport::SetAllQuality(*Settings, FQualityLevels{4, 3, 2, 1, 0, 4, 3, 2});
  ASSERT_TRUE(Settings->SaveSettings());
  // The whole text is compared, so key order, the blank line between the sections and the final
  // newline are part of the check. WindowedFullscreen is written as 1.
  EXPECT_EQ(ReadSettingsFile(),
            "[/Script/Engine.GameUserSettings]\n"
            "ResolutionSizeX=1536\n"
            "ResolutionSizeY=864\n"
            "FullscreenMode=1\n"
            "\n"
            "[ScalabilityGroups]\n"
            "sg.ViewDistanceQuality=4\n"
            "sg.AntiAliasingQuality=3\n"
            "sg.PostProcessQuality=2\n"
            "sg.ShadowQuality=1\n"
            "sg.TextureQuality=0\n"
            "sg.EffectsQuality=4\n"
            "sg.FoliageQuality=3\n"
            "sg.ShadingQuality=2\n");
}

TEST_F(GameUserSettingsTest, DamagedFileKeepsWhatReadsCleanlyWithOneWarning) {
  const std::string Header = "[/Script/Engine.GameUserSettings]\n";
  // A prefix with a good resolution, for cases whose damage comes later: they expect 1280x720 to
  // survive. Cases with a damaged size expect the default for both width and height, even when one
  // of the two reads well.
  const std::string Valid = Header + "ResolutionSizeX=1280\nResolutionSizeY=720\n";
  const FIntPoint Default{1920, 1080}, Kept{1280, 720};
  const EWindowMode Full = EWindowMode::Fullscreen, Windowed = EWindowMode::Windowed;
  const FQualityLevels Defaults;
  struct FCase {
    const char* What;
    std::string Text;
    FIntPoint Resolution;
    EWindowMode Mode;
    FQualityLevels Quality;
    // One warning is the rule for a damaged file; a case overrides it with 0 when its text is
    // unusual but valid.
    int Warnings = 1;
  };
  // The NUL case gives its length of 18 explicitly: 16 characters for the key and value, the NUL
  // and the newline. Without the length the string would end at the NUL. In the case cut inside a
  // key, the shadow value 1 before the cut is kept and the other groups stay at 3.
  const FCase Cases[] = {
      {"unclosed section", "[/Script/Engine.GameUserSettings\nResolutionSizeX=1280\n", Default,
       Full, Defaults},
      {"line without a value", Header + "ResolutionSizeX=1280\nResolutionSizeY\n", Default, Full,
       Defaults},
      {"words", "these are not settings\n", Default, Full, Defaults},
      {"word for a number", Header + "ResolutionSizeX=wide\nResolutionSizeY=720\n", Default, Full,
       Defaults},
      {"number with a unit", Header + "ResolutionSizeX=1280px\nResolutionSizeY=720\n", Default,
       Full, Defaults},
      {"empty value", Header + "ResolutionSizeX=\nResolutionSizeY=720\n", Default, Full, Defaults},
      {"zero width", Header + "ResolutionSizeX=0\nResolutionSizeY=720\n", Default, Full, Defaults},
      {"negative height", Header + "ResolutionSizeX=1280\nResolutionSizeY=-720\n", Default, Full,
       Defaults},
      {"absurd width", Header + "ResolutionSizeX=100000\nResolutionSizeY=720\n", Default, Full,
       Defaults},
      {"width beyond any integer",
       Header + "ResolutionSizeX=99999999999999999999999\nResolutionSizeY=720\n", Default, Full,
       Defaults},
      {"half a resolution", Header + "ResolutionSizeX=1280\n", Default, Full, Defaults},
      {"window mode too high", Valid + "FullscreenMode=3\n", Kept, Full, Defaults},
      {"window mode negative", Valid + "FullscreenMode=-1\n", Kept, Full, Defaults},
      {"quality as a word", Valid + "[ScalabilityGroups]\nsg.ShadowQuality=high\n", Kept, Full,
       Defaults},
      {"NUL byte", Valid + std::string("FullscreenMode=2\0\n", 18), Kept, Full, Defaults},
      {"binary",
       "\x7f"
       "ELF\x02\x01\x01\n\xff\xfe\x00\x01",
       Default, Full, Defaults},
      {"last line cut in a value's key",
       Valid + "FullscreenMode=2\n[ScalabilityGroups]\nsg.ShadowQuality=1\nsg.Textu", Kept,
       Windowed, FQualityLevels{3, 3, 3, 1, 3, 3, 3, 3}},
      {"last line cut in a heading", Valid + "FullscreenMode=2\n\n[Scalabili", Kept, Windowed,
       Defaults},
      {"long line", Valid + "; " + std::string(400, 'x') + "\nNote=" + std::string(400, 'y'), Kept,
       Full, Defaults, 0},
  };
  for (const FCase& Case : Cases) {
    SCOPED_TRACE(Case.What);
    WriteSettingsFile(Case.Text);
    // Warnings of the case before would otherwise be counted again.
    FOutputLog::Get().Clear();
    UGameUserSettings* Settings = LoadFresh();
    EXPECT_EQ(Settings->GetScreenResolution(), Case.Resolution);
    EXPECT_EQ(Settings->GetFullscreenMode(), Case.Mode);
    EXPECT_EQ(Settings->GetQualityLevels(), Case.Quality);
    EXPECT_EQ(CountLines(ELogVerbosity::Warning), Case.Warnings);
    // The same number must come out when only lines with the file's path count, so each warning
    // has to name the file.
    EXPECT_EQ(CountLines(ELogVerbosity::Warning, SettingsFile().string()), Case.Warnings);
    EXPECT_EQ(CountLines(ELogVerbosity::Error), 0);
  }
}

TEST_F(GameUserSettingsTest, CutLineIsNamedInTheWarning) {
  WriteSettingsFile(
      "[/Script/Engine.GameUserSettings]\nResolutionSizeX=1280\nResolutionSizeY=720\nFullscre");
  UGameUserSettings* Settings = LoadFresh();
  EXPECT_EQ(Settings->GetScreenResolution(), (FIntPoint{1280, 720}));
  EXPECT_EQ(CountLines(ELogVerbosity::Warning, "line 4"), 1);
}

TEST_F(GameUserSettingsTest, EngineWrittenFileKeepsEveryKeyAcrossAQualityChange) {
  // Copying does not create missing folders, so the target's folder comes first.
  fs::create_directories(ConfigDir());
  fs::copy_file(fs::path(QUORVELLA_TEST_DIR) / "settings/fixtures/GameUserSettings.ini",
                SettingsFile());
  // Read before the settings object saves anything, this is the reference for the comparison after
  // applying.
  FIniFile Before;
  ASSERT_EQ(Before.Load(SettingsFile().string()), FIniFile::ELoadResult::Loaded);

  UGameUserSettings* Settings = LoadFresh();
  EXPECT_EQ(Settings->GetScreenResolution(), (FIntPoint{1280, 720}));
  EXPECT_EQ(Settings->GetFullscreenMode(), EWindowMode::Windowed);
  EXPECT_EQ(Settings->GetQualityLevels(), (FQualityLevels{3, 3, 3, 3, 2, 3, 3, 3}));
  EXPECT_EQ(CountLines(ELogVerbosity::Warning), 0);

  TestSupport::SetAllQuality(*Settings, MediumPreset);
  Settings->ApplySettings(false);

  // Every line of the file is still there in its place; only the groups' values changed, and
  // the groups the file lacked follow its own.
  FIniFile After;
  ASSERT_EQ(After.Load(SettingsFile().string()), FIniFile::ELoadResult::Loaded);
  // The fixture holds two of the eight groups, shadow at 3 and texture at 2, and the preset sets
  // both to 1. The other six are new to the file, which gives the 6 extra entries expected below.
  const std::map<std::string, std::string> Changed = {{"sg.ShadowQuality", "1"},
                                                      {"sg.TextureQuality", "1"}};
  const auto& OldSections = Before.GetSections();
  const auto& NewSections = After.GetSections();
  ASSERT_EQ(NewSections.size(), OldSections.size());
  for (size_t S = 0; S < OldSections.size(); ++S) {
    SCOPED_TRACE(OldSections[S].Name);
    EXPECT_EQ(NewSections[S].Name, OldSections[S].Name);
    const auto& Old = OldSections[S].Entries;
    const auto& New = NewSections[S].Entries;
    // Ends the test before the loop could index past the new entries; the section count above is
    // asserted for the same reason.
    ASSERT_GE(New.size(), Old.size());
    for (size_t E = 0; E < Old.size(); ++E) {
      EXPECT_EQ(New[E].Key, Old[E].Key);
      const auto It = Changed.find(Old[E].Key);
      EXPECT_EQ(New[E].Value, It == Changed.end() ? Old[E].Value : It->second) << Old[E].Key;
    }
    // The six groups the file lacked are added to its first section, the scalability groups.
    EXPECT_EQ(New.size(), Old.size() + (S == 0 ? 6 : 0));
  }
  EXPECT_EQ(LoadFresh()->GetQualityLevels(), MediumPreset);
}

TEST_F(GameUserSettingsTest, SaveKeepsTheFileMode) {
  UGameUserSettings* Settings = LoadFresh();
  ASSERT_TRUE(Settings->SaveSettings());
  // The mask can be read only by setting it, so it is set to 0 and put back at once. A mask of 022
  // gives an expected mode of 0644 for a new file.
  const mode_t Mask = ::umask(0);
  ::umask(Mask);
  EXPECT_EQ(fs::status(SettingsFile()).permissions() & fs::perms::all, fs::perms(0666 & ~Mask));

  // A mode unlike the usual 0644 shows whether the second save carries over the existing file's
  // mode or gives it that of a new file.
  fs::permissions(SettingsFile(), fs::perms(0640));
  Settings->SetScreenResolution({1280, 720});
  ASSERT_TRUE(Settings->SaveSettings());
  EXPECT_EQ(fs::status(SettingsFile()).permissions() & fs::perms::all, fs::perms(0640));
  EXPECT_EQ(LoadFresh()->GetScreenResolution(), (FIntPoint{1280, 720}));
}

TEST_F(GameUserSettingsTest, UnreadablePathGivesOneWarningAndTheDefaults) {
  // Creating a folder below the settings path turns the path itself into a directory, which cannot
  // be read as a settings file.
  fs::create_directories(SettingsFile() / "not-a-file");
  UGameUserSettings* Settings = LoadFresh();
  ExpectDefaults(*Settings);
  EXPECT_EQ(CountLines(ELogVerbosity::Warning, SettingsFile().string()), 1);
}

TEST_F(GameUserSettingsTest, UnknownEntriesAreIgnoredAndQualityIsClamped) {
  // Numbers outside the range are clamped without a warning: -3 becomes 0, while 9 and 99999999999
  // become 4. Unknown sections and keys are passed over just as quietly.
  WriteSettingsFile(
      "; written by a newer build\n"
      "[/Script/Engine.GameUserSettings]\n"
      "Version=5\n"
      "ResolutionSizeX=1280\n"
      "ResolutionSizeY=720\n"
      "LastUserConfirmedResolutionSizeX=1280\n"
      "FullscreenMode=2\n"
      "[SomethingElse]\n"
      "Path=/etc/passwd\n"
      "[ScalabilityGroups]\n"
      "sg.ViewDistanceQuality=-3\n"
      "sg.ShadowQuality=9\n"
      "sg.TextureQuality=99999999999\n"
      "sg.ResolutionQuality=100\n");
  UGameUserSettings* Settings = LoadFresh();
  EXPECT_EQ(Settings->GetScreenResolution(), (FIntPoint{1280, 720}));
  EXPECT_EQ(Settings->GetFullscreenMode(), EWindowMode::Windowed);
  // Groups missing from the file keep their defaults.
  EXPECT_EQ(Settings->GetQualityLevels(), (FQualityLevels{0, 3, 3, 4, 4, 3, 3, 3}));
  EXPECT_EQ(CountLines(ELogVerbosity::Warning), 0);

  TestSupport::SetAllQuality(*Settings, FQualityLevels{-1, 5, 2, 1000, -1000, 4, 0, 7});
  EXPECT_EQ(Settings->GetQualityLevels(), (FQualityLevels{0, 4, 2, 4, 0, 4, 0, 4}));

  // Unlike quality levels, a bad resolution or window mode is not clamped: the setter keeps the
  // old value and logs one warning for each refused call.
  Settings->SetScreenResolution({0, 720});
  Settings->SetFullscreenMode(EWindowMode(7));
  EXPECT_EQ(Settings->GetScreenResolution(), (FIntPoint{1280, 720}));
  EXPECT_EQ(Settings->GetFullscreenMode(), EWindowMode::Windowed);
  EXPECT_EQ(CountLines(ELogVerbosity::Warning), 2);
}

TEST_F(GameUserSettingsTest, LeftoverTemporaryFileDoesNotDisturbTheSettings) {
  UGameUserSettings* Settings = LoadFresh();
  Settings->SetScreenResolution({1280, 720});
  ASSERT_TRUE(Settings->SaveSettings());
  // What a write killed before its rename leaves behind: an old one is cleaned at the next save;
  // a recent one may belong to a write still under way and stays.
  const fs::path Stale = ConfigDir() / "GameUserSettings.ini.tmp.Zz9yX8";
  std::ofstream(Stale) << "[/Script/Engine.GameUserSettings]\nResolutionSizeX=12";
  // The date an hour back is what marks this file as abandoned; the next one keeps its fresh date
  // and must survive the save.
  fs::last_write_time(Stale, fs::file_time_type::clock::now() - std::chrono::hours(1));
  const fs::path Leftover = ConfigDir() / "GameUserSettings.ini.tmp.a1B2c3";
  std::ofstream(Leftover) << "[/Script/Engine.GameUserSettings]\nResolutionSizeX=12";
  // Names that only look alike are not ours to remove.
  const fs::path Unrelated = ConfigDir() / "GameUserSettings.ini.tmp.notmine";
  std::ofstream(Unrelated) << "keep";
  fs::last_write_time(Unrelated, fs::file_time_type::clock::now() - std::chrono::hours(1));

  // Loading must read the real file only: the width cut to 12 in the leftovers would otherwise
  // cost the resolution or bring a warning.
  UGameUserSettings* Fresh = LoadFresh();
  EXPECT_EQ(Fresh->GetScreenResolution(), (FIntPoint{1280, 720}));
  EXPECT_EQ(CountLines(ELogVerbosity::Warning), 0);

  Fresh->SetScreenResolution({1536, 864});
  ASSERT_TRUE(Fresh->SaveSettings());
  EXPECT_EQ(LoadFresh()->GetScreenResolution(), (FIntPoint{1536, 864}));
  std::vector<fs::path> Left = TemporaryFiles();
  std::sort(Left.begin(), Left.end());
  EXPECT_EQ(Left, (std::vector<fs::path>{Leftover, Unrelated}));
}

TEST_F(GameUserSettingsTest, FailedWriteKeepsThePreviousFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root ignores directory permissions";
  UGameUserSettings* Settings = LoadFresh();
  Settings->SetScreenResolution({1280, 720});
  ASSERT_TRUE(Settings->SaveSettings());
  const std::string Saved = ReadSettingsFile();

  // Without write permission no file can be created or replaced in the folder, while the settings
  // file can still be read for the comparison. TearDown gives the permission back.
  fs::permissions(ConfigDir(), fs::perms::owner_read | fs::perms::owner_exec);
  Settings->SetScreenResolution({1536, 864});
  Settings->ApplySettings(false);
  EXPECT_EQ(CountLines(ELogVerbosity::Error, SettingsFile().string()), 1);
  EXPECT_EQ(ReadSettingsFile(), Saved);
  // The apply counts as done although its save failed.
  EXPECT_EQ(Settings->ApplyCount, 1);
}

TEST_F(GameUserSettingsTest, WriteThatCannotReplaceTheTargetLeavesNoTemporaryFile) {
  // The folder inside keeps the directory at the settings path from being empty, so a rename could
  // not replace it.
  fs::create_directories(SettingsFile() / "occupied");
  UGameUserSettings* Settings = NewObject<UGameUserSettings>();
  Settings->ConfigFilePath = SettingsFile().string();
  Settings->SetScreenResolution({1280, 720});
  Settings->ApplySettings(false);
  // Applying still reaches the engine even though nothing could be saved.
  EXPECT_EQ(FEngine::Get().GetSystemResolution(), (FIntPoint{1280, 720}));
  // What is at the path cannot be read as a file, so it is kept as it is.
  EXPECT_EQ(CountLines(ELogVerbosity::Warning, SettingsFile().string() + "' is kept"), 1);
  EXPECT_TRUE(fs::is_directory(SettingsFile() / "occupied"));
  EXPECT_TRUE(TemporaryFiles().empty());
}

// A settings file that is there but cannot be read is kept as it is: applying reaches the
// engine, and the one warning names the file and the reason.
struct FUnreadableFileCase {
  // Becomes the last part of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* Name;
  // A piece of text that the warning has to contain.
  const char* Reason;
  // Makes the file at Path unreadable.
  void (*MakeUnreadable)(const fs::path& Path);
  // File modes bind only a user without privileges: as root, the check runs as another user.
  bool bModeBound;
};
const FUnreadableFileCase UnreadableFiles[] = {
    {"Oversized", "larger than",
     [](const fs::path& Path) {
       // Appending keeps the small valid beginning, including the key that the test looks for at
       // the end.
       std::ofstream Out(Path, std::ios::binary | std::ios::app);
       // Each round adds about 22 bytes, which makes some 1.3 million in all.
       for (int Line = 0; Line < 60'000; ++Line) Out << "[Altro" << Line << "]\nChiave=1\n";
     },
     false},
    {"NoPermission", "Permission denied",
     [](const fs::path& Path) { fs::permissions(Path, fs::perms::none); }, true},
};

// Takes the folder and log helpers from the fixture and adds the parameter, so that one test body
// runs for each kind of unreadable file.
class UnreadableSettingsFileTest : public GameUserSettingsTest,
                                   public ::testing::WithParamInterface<FUnreadableFileCase> {
 protected:
  void ApplyTwiceAndExpectTheFileKept() {
    // Size and mode can be had without permission to read the file itself, so this works for the
    // NoPermission case too.
    const auto Size = fs::file_size(SettingsFile());
    const auto Mode = fs::status(SettingsFile()).permissions();
    UGameUserSettings* Settings = LoadFresh();
    Settings->SetScreenResolution({1536, 864});
    Settings->ApplySettings(false);
    // A second change and apply shows that the engine still gets new values and that the warning
    // about the kept file does not come again.
    Settings->SetShadowQuality(1);
    Settings->ApplySettings(false);

    EXPECT_EQ(FEngine::Get().GetSystemResolution(), (FIntPoint{1536, 864}));
    EXPECT_EQ(Settings->AppliedQuality.Shadow, 1);
    EXPECT_EQ(fs::file_size(SettingsFile()), Size);
    EXPECT_EQ(fs::status(SettingsFile()).permissions(), Mode);
    EXPECT_TRUE(TemporaryFiles().empty());
    EXPECT_EQ(CountLines(ELogVerbosity::Warning, "is kept as it is"), 1);
    EXPECT_EQ(CountLines(ELogVerbosity::Warning, SettingsFile().string() + "' is kept"), 1);
    // Loading logs the reason once and the first apply once more; the second apply adds none,
    // which leaves 2.
    EXPECT_EQ(CountLines(ELogVerbosity::Warning, GetParam().Reason), 2);  // at start, then apply
  }
};

TEST_P(UnreadableSettingsFileTest, IsKeptByEveryApplyWithOneWarning) {
  WriteSettingsFile(
      "[/Script/Engine.GameUserSettings]\nResolutionSizeX=1280\n"
      "ResolutionSizeY=720\n[Altro]\nChiave=tenuta\n");
  GetParam().MakeUnreadable(SettingsFile());
  if (GetParam().bModeBound && ::geteuid() == 0) {
    // Another user may replace the file (the folder lets it) but not read it.
    fs::permissions(ConfigDir(), fs::perms::all);
    // The statement runs in a child process, so giving up root there does not affect the tests
    // that follow. The group is changed first, because after setuid the right to change it is
    // gone. The child reports by exit code: 0 for success, 1 for failed checks and 2 when the user
    // could not be changed, and the parent accepts only 0.
    EXPECT_EXIT(
        {
          if (::setgid(65534) != 0 || ::setuid(65534) != 0) std::_Exit(2);
          ApplyTwiceAndExpectTheFileKept();
          std::_Exit(HasFailure() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
  } else {
    ApplyTwiceAndExpectTheFileKept();
  }
  // Makes the file readable again, since the text check below would otherwise see an empty string
  // in the NoPermission case.
  fs::permissions(SettingsFile(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_NE(ReadSettingsFile().find("Chiave=tenuta"), std::string::npos);
}

// Names each instance after its case instead of its index, so a failure shows which kind of file
// it concerns.
INSTANTIATE_TEST_SUITE_P(Cases, UnreadableSettingsFileTest, ::testing::ValuesIn(UnreadableFiles),
                         [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
