/*
 * Checks the table of asset dependencies that converted classes address by number, and the lists
 * built on it. The expected rows are compared with GetNativeDependency one index at a time, then
 * the reads at -1 and outside the table are tested for the shared entry of None names and for the
 * logged message. The later tests move from the table to its users: one lists a class's
 * dependencies twice into the same array, the other loads two class packages, prepares them for
 * instances and reads their UsedAssets. Positions matter throughout, so a reordered row or asset
 * fails even when every object is still present.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Core/Log.h"
#include "Engine/Assets.h"
#include "asset_data/blueprint/avvio/AssetDependencyTable.h"
#include "asset_data/blueprint/avvio/avvio_controller.h"
#include "asset_data/blueprint/avvio/avvio_widget.h"
#include "asset_data/blueprint/navigazione/navigazione_widget.h"

namespace {
// True only when all five names are None. A single name left set makes the entry a real reference,
// so the test for -1 cannot pass on a half-empty entry.
bool IsNoneEntry(const AssetDependencyEntry& Entry) {
  return Entry.PackageName.IsNone() && Entry.ObjectName.IsNone() &&
         Entry.ClassPackageName.IsNone() && Entry.ClassName.IsNone() && Entry.OuterName.IsNone();
}
}  // namespace

// The table as the classes' lists address it: package, object, class package and class of every
// row, by index.
struct FExpectedEntry {
  // The long package name, without the object part. Row 21 has
  // /Game/asset_data/Arts/Font/AvenirNextLTPro here; adding a dot and the object name gives the
  // full path that the last test expects for the loaded font.
  const char* Package;
  // The object inside the package. For an asset it repeats the last part of the package path,
  // while a converted class adds _C: the package ending in avvio_widget holds avvio_widget_C in
  // row 41.
  const char* Object;
  // The package of the object's class, not of the object itself. A texture has /Script/Engine here
  // because Texture2D lives there, while a native class such as UserWidget has
  // /Script/CoreUObject, the home of Class.
  const char* ClassPackage;
  // The kind of object the row names: an asset type such as Material, or Class, ScriptStruct, Enum
  // or DelegateFunction for native types. Converted blueprint classes are DynamicClass, as in rows
  // 41, 59, 113, 126 and 153.
  const char* Class;
};
// A row's position is its index, and the trailing numbers are only a reading aid that the compiler
// does not check. Inserting or removing a row in the middle shifts every later one, so the numbers
// held by class lists would then point at other objects. Related rows have no fixed distance:
// ecopelle263_placeholder is row 60 and its material row 72, twelve apart, but
// ecopelle817_placeholder is row 68 and its material row 74, six apart. Look each index up instead
// of working it out from a neighbour.
const FExpectedEntry ExpectedEntries[] = {
    {"/PixelStreaming/TextEditBeamTexture", "TextEditBeamTexture", "/Script/Engine",
     "Texture2D"},                                                                      // 0
    {"/Script/UMG", "UserWidget", "/Script/CoreUObject", "Class"},                      // 1
    {"/Script/UMG", "Image", "/Script/CoreUObject", "Class"},                           // 2
    {"/Engine/EngineResources/Cursors/Arrow", "Arrow", "/Script/Engine", "Texture2D"},  // 3
    {"/HDRIBackdrop/Meshes/EnviroDome", "EnviroDome", "/Script/Engine", "StaticMesh"},  // 4
    {"/HDRIBackdrop/Textures/approaching_storm_4k", "approaching_storm_4k", "/Script/Engine",
     "TextureCube"},  // 5
    {"/HDRIBackdrop/Materials/MI_HDRI_CameraProjection", "MI_HDRI_CameraProjection",
     "/Script/Engine", "MaterialInstanceConstant"},  // 6
    {"/HDRIBackdrop/Materials/MI_HDRI_CenterProjection", "MI_HDRI_CenterProjection",
     "/Script/Engine", "MaterialInstanceConstant"},                                 // 7
    {"/Script/Engine", "SceneComponent", "/Script/CoreUObject", "Class"},           // 8
    {"/Script/Engine", "StaticMeshComponent", "/Script/CoreUObject", "Class"},      // 9
    {"/Script/Engine", "SkyLightComponent", "/Script/CoreUObject", "Class"},        // 10
    {"/Script/Engine", "Actor", "/Script/CoreUObject", "Class"},                    // 11
    {"/Script/Engine", "HitResult", "/Script/CoreUObject", "ScriptStruct"},         // 12
    {"/Script/Engine", "MaterialInstanceDynamic", "/Script/CoreUObject", "Class"},  // 13
    {"/Script/Engine", "KismetMaterialLibrary", "/Script/CoreUObject", "Class"},    // 14
    {"/Script/Engine", "TextureCube", "/Script/CoreUObject", "Class"},              // 15
    {"/Script/Engine", "KismetMathLibrary", "/Script/CoreUObject", "Class"},        // 16
    {"/Script/Engine", "StaticMesh", "/Script/CoreUObject", "Class"},               // 17
    {"/Script/Engine", "KismetSystemLibrary", "/Script/CoreUObject", "Class"},      // 18
    {"/Game/Splash/immagine01", "immagine01", "/Script/Engine", "Texture2D"},       // 19
    {"/Game/Splash/immagine02", "immagine02", "/Script/Engine", "Texture2D"},       // 20
    {"/Game/asset_data/Arts/Font/AvenirNextLTPro", "AvenirNextLTPro", "/Script/Engine",
     "Font"},  // 21
    {"/Game/asset_data/Arts/Sounds/MouseClick_Cue", "MouseClick_Cue", "/Script/Engine",
     "SoundCue"},                                                              // 22
    {"/Game/Splash/immagine03", "immagine03", "/Script/Engine", "Texture2D"},  // 23
    {"/Game/asset_data/Arts/Textures/data_immagine05", "data_immagine05", "/Script/Engine",
     "Texture2D"},  // 24
    {"/Script/UMG", "WidgetAnimationResult__DelegateSignature", "/Script/CoreUObject",
     "DelegateFunction"},                                                                  // 25
    {"/Script/Engine", "PlayerController", "/Script/CoreUObject", "Class"},                // 26
    {"/Script/SlateCore", "SlateColor", "/Script/CoreUObject", "ScriptStruct"},            // 27
    {"/Script/Engine", "GameUserSettings", "/Script/CoreUObject", "Class"},                // 28
    {"/Script/UMG", "UMGSequencePlayer", "/Script/CoreUObject", "Class"},                  // 29
    {"/Script/UMG", "WidgetAnimationPlayCallbackProxy", "/Script/CoreUObject", "Class"},   // 30
    {"/Script/Engine", "GameplayStatics", "/Script/CoreUObject", "Class"},                 // 31
    {"/Script/UMG", "HorizontalBox", "/Script/CoreUObject", "Class"},                      // 32
    {"/Script/UMG", "Button", "/Script/CoreUObject", "Class"},                             // 33
    {"/Script/UMG", "WidgetAnimation", "/Script/CoreUObject", "Class"},                    // 34
    {"/Script/Engine", "LatentActionInfo", "/Script/CoreUObject", "ScriptStruct"},         // 35
    {"/Script/SlateCore", "ESlateColorStylingMode", "/Script/CoreUObject", "Enum"},        // 36
    {"/Script/UMG", "TextBlock", "/Script/CoreUObject", "Class"},                          // 37
    {"/Script/Engine", "PointerToUberGraphFrame", "/Script/CoreUObject", "ScriptStruct"},  // 38
    {"/Script/Engine", "HUD", "/Script/CoreUObject", "Class"},                             // 39
    {"/Script/UMG", "WidgetBlueprintLibrary", "/Script/CoreUObject", "Class"},             // 40
    {"/Game/asset_data/blueprint/avvio/avvio_widget", "avvio_widget_C", "/Script/CoreUObject",
     "DynamicClass"},                                                                       // 41
    {"/Script/Engine", "CheatManager", "/Script/CoreUObject", "Class"},                     // 42
    {"/SunPosition/Editor/SM_Compass", "SM_Compass", "/Script/Engine", "StaticMesh"},       // 43
    {"/Script/Engine", "DirectionalLightComponent", "/Script/CoreUObject", "Class"},        // 44
    {"/Script/Engine", "SkyAtmosphereComponent", "/Script/CoreUObject", "Class"},           // 45
    {"/Script/Engine", "EComponentMobility", "/Script/CoreUObject", "Enum"},                // 46
    {"/Script/SunPosition", "SunPositionData", "/Script/CoreUObject", "ScriptStruct"},      // 47
    {"/Script/SunPosition", "SunPositionFunctionLibrary", "/Script/CoreUObject", "Class"},  // 48
    {"/Engine/EngineSky/SM_SkySphere", "SM_SkySphere", "/Script/Engine", "StaticMesh"},     // 49
    {"/Engine/EngineSky/M_Sky_Panning_Clouds2", "M_Sky_Panning_Clouds2", "/Script/Engine",
     "Material"},                                                              // 50
    {"/Script/Engine", "DirectionalLight", "/Script/CoreUObject", "Class"},    // 51
    {"/Script/Engine", "LightComponent", "/Script/CoreUObject", "Class"},      // 52
    {"/Script/Engine", "Light", "/Script/CoreUObject", "Class"},               // 53
    {"/Script/Engine", "LightComponentBase", "/Script/CoreUObject", "Class"},  // 54
    {"/Script/Engine", "CurveLinearColor", "/Script/CoreUObject", "Class"},    // 55
    {"/Engine/EngineSky/C_Sky_Horizon_Color", "C_Sky_Horizon_Color", "/Script/Engine",
     "CurveLinearColor"},  // 56
    {"/Engine/EngineSky/C_Sky_Zenith_Color", "C_Sky_Zenith_Color", "/Script/Engine",
     "CurveLinearColor"},  // 57
    {"/Engine/EngineSky/C_Sky_Cloud_Color", "C_Sky_Cloud_Color", "/Script/Engine",
     "CurveLinearColor"},  // 58
    {"/Engine/EngineSky/BP_Sky_Sphere", "BP_Sky_Sphere_C", "/Script/CoreUObject",
     "DynamicClass"},  // 59
    {"/Game/asset_scene/materiali/azienda/pelle/ecopelle263_placeholder", "ecopelle263_placeholder",
     "/Script/Engine", "Texture2D"},  // 60
    {"/Game/asset_scene/materiali/azienda/pelle/ecopelle2419_placeholder",
     "ecopelle2419_placeholder", "/Script/Engine", "Texture2D"},  // 61
    {"/Game/asset_scene/materiali/azienda/pelle/ecopelle2275_placeholder",
     "ecopelle2275_placeholder", "/Script/Engine", "Texture2D"},  // 62
    {"/Game/asset_scene/materiali/azienda/pelle/ecopelle2946_placeholder",
     "ecopelle2946_placeholder", "/Script/Engine", "Texture2D"},  // 63
    {"/Game/asset_scene/materiali/azienda/pelle/ecopelle3068_placeholder",
     "ecopelle3068_placeholder", "/Script/Engine", "Texture2D"},  // 64
    {"/Game/asset_scene/materiali/azienda/pelle/ecopelle3172_placeholder",
     "ecopelle3172_placeholder", "/Script/Engine", "Texture2D"},  // 65
    {"/Game/asset_scene/materiali/azienda/pelle/ecopelle5214_placeholder",
     "ecopelle5214_placeholder", "/Script/Engine", "Texture2D"},  // 66
    {"/Game/asset_scene/materiali/azienda/pelle/ecopelle5396_placeholder",
     "ecopelle5396_placeholder", "/Script/Engine", "Texture2D"},  // 67
    {"/Game/asset_scene/materiali/azienda/pelle/ecopelle817_placeholder", "ecopelle817_placeholder",
     "/Script/Engine", "Texture2D"},  // 68
    {"/Game/asset_scene/materiali/azienda/pelle/ecopelle342_placeholder", "ecopelle342_placeholder",
     "/Script/Engine", "Texture2D"},  // 69
    {"/Game/asset_data/Interazioni/cambiomateriale/cambiomateriale_placeholder",
     "cambiomateriale_placeholder", "/Script/Engine", "Texture2D"},  // 70
    {"/Game/asset_scene/materiali/azienda/pelle/ecopelle2946", "ecopelle2946", "/Script/Engine",
     "Material"},  // 71
    {"/Game/asset_scene/materiali/azienda/pelle/ecopelle263", "ecopelle263", "/Script/Engine",
     "Material"},  // 72
    {"/Game/asset_scene/materiali/azienda/pelle/ecopelle342", "ecopelle342", "/Script/Engine",
     "Material"},  // 73
    {"/Game/asset_scene/materiali/azienda/pelle/ecopelle817", "ecopelle817", "/Script/Engine",
     "Material"},  // 74
    {"/Game/asset_scene/materiali/azienda/pelle/ecopelle5396", "ecopelle5396", "/Script/Engine",
     "Material"},  // 75
    {"/Game/asset_scene/materiali/azienda/pelle/ecopelle5214", "ecopelle5214", "/Script/Engine",
     "Material"},  // 76
    {"/Game/asset_scene/materiali/azienda/pelle/ecopelle3172", "ecopelle3172", "/Script/Engine",
     "Material"},  // 77
    {"/Game/asset_scene/materiali/azienda/pelle/ecopelle3068", "ecopelle3068", "/Script/Engine",
     "Material"},  // 78
    {"/Game/asset_scene/materiali/azienda/pelle/ecopelle2419", "ecopelle2419", "/Script/Engine",
     "Material"},  // 79
    {"/Game/asset_scene/materiali/azienda/pelle/ecopelle2275", "ecopelle2275", "/Script/Engine",
     "Material"},                                                              // 80
    {"/Engine/EngineFonts/Roboto", "Roboto", "/Script/Engine", "Font"},        // 81
    {"/Script/Engine", "ActorComponent", "/Script/CoreUObject", "Class"},      // 82
    {"/Script/Engine", "KismetArrayLibrary", "/Script/CoreUObject", "Class"},  // 83
    {"/Game/asset_scene/materiali/azienda/legno/k516_placeholder", "k516_placeholder",
     "/Script/Engine", "Texture2D"},  // 84
    {"/Game/asset_scene/materiali/azienda/legno/k512_placeholder", "k512_placeholder",
     "/Script/Engine", "Texture2D"},  // 85
    {"/Game/asset_scene/materiali/azienda/legno/k514_placeholder", "k514_placeholder",
     "/Script/Engine", "Texture2D"},  // 86
    {"/Game/asset_scene/materiali/azienda/legno/k518_placeholder", "k518_placeholder",
     "/Script/Engine", "Texture2D"},  // 87
    {"/Game/asset_scene/materiali/azienda/legno/k536_placeholder", "k536_placeholder",
     "/Script/Engine", "Texture2D"},  // 88
    {"/Game/asset_scene/materiali/azienda/tinte/biancosporco_placeholder",
     "biancosporco_placeholder", "/Script/Engine", "Texture2D"},  // 89
    {"/Game/asset_scene/materiali/azienda/tinte/bianco_placeholder", "bianco_placeholder",
     "/Script/Engine", "Texture2D"},  // 90
    {"/Game/asset_scene/materiali/azienda/tinte/tortora_placeholder", "tortora_placeholder",
     "/Script/Engine", "Texture2D"},                                                           // 91
    {"/Game/asset_scene/materiali/azienda/legno/k518", "k518", "/Script/Engine", "Material"},  // 92
    {"/Game/asset_scene/materiali/azienda/tinte/tortora", "tortora", "/Script/Engine",
     "Material"},  // 93
    {"/Game/asset_scene/materiali/azienda/tinte/biancosporco", "biancosporco", "/Script/Engine",
     "Material"},  // 94
    {"/Game/asset_scene/materiali/azienda/tinte/bianco", "bianco", "/Script/Engine",
     "Material"},                                                                              // 95
    {"/Game/asset_scene/materiali/azienda/legno/k516", "k516", "/Script/Engine", "Material"},  // 96
    {"/Game/asset_scene/materiali/azienda/legno/k536", "k536", "/Script/Engine", "Material"},  // 97
    {"/Game/asset_scene/materiali/azienda/legno/k514", "k514", "/Script/Engine", "Material"},  // 98
    {"/Game/asset_scene/materiali/azienda/legno/k512", "k512", "/Script/Engine", "Material"},  // 99
    {"/Script/Engine", "CameraComponent", "/Script/CoreUObject", "Class"},   // 100
    {"/Script/Engine", "Character", "/Script/CoreUObject", "Class"},         // 101
    {"/Script/Engine", "Pawn", "/Script/CoreUObject", "Class"},              // 102
    {"/Script/Engine", "CapsuleComponent", "/Script/CoreUObject", "Class"},  // 103
    {"/Script/ClothingSystemRuntimeNv", "ClothingSimulationFactoryNv", "/Script/CoreUObject",
     "Class"},                                                                         // 104
    {"/Script/NavigationSystem", "NavArea_Obstacle", "/Script/CoreUObject", "Class"},  // 105
    {"/Script/AIModule", "AIController", "/Script/CoreUObject", "Class"},              // 106
    {"/Game/asset_data/Arts/Textures/data_immagine01", "data_immagine01", "/Script/Engine",
     "Texture2D"},  // 107
    {"/Game/asset_data/Arts/Textures/data_immagine02", "data_immagine02", "/Script/Engine",
     "Texture2D"},  // 108
    {"/Game/asset_data/Arts/Textures/data_immagine06", "data_immagine06", "/Script/Engine",
     "Texture2D"},  // 109
    {"/Game/asset_data/Arts/Textures/data_immagine07", "data_immagine07", "/Script/Engine",
     "Texture2D"},                                                      // 110
    {"/Script/UMG", "Overlay", "/Script/CoreUObject", "Class"},         // 111
    {"/Script/UMG", "WidgetSwitcher", "/Script/CoreUObject", "Class"},  // 112
    {"/Game/asset_data/blueprint/navigazione/navigazione_widget", "navigazione_widget_C",
     "/Script/CoreUObject", "DynamicClass"},                                 // 113
    {"/Engine/BasicShapes/Plane", "Plane", "/Script/Engine", "StaticMesh"},  // 114
    {"/Engine/BasicShapes/BasicShapeMaterial", "BasicShapeMaterial", "/Script/Engine",
     "Material"},                                                                    // 115
    {"/Script/Engine", "BillboardComponent", "/Script/CoreUObject", "Class"},        // 116
    {"/Engine/EditorResources/S_Actor", "S_Actor", "/Script/Engine", "Texture2D"},   // 117
    {"/Script/MediaAssets", "MediaSoundComponent", "/Script/CoreUObject", "Class"},  // 118
    {"/Engine/EngineSounds/Master", "Master", "/Script/Engine", "SoundClass"},       // 119
    {"/Script/MediaAssets", "MediaPlayer", "/Script/CoreUObject", "Class"},          // 120
    {"/Script/AudioMixer", "SynthComponent", "/Script/CoreUObject", "Class"},        // 121
    {"/Script/MediaAssets", "FileMediaSource", "/Script/CoreUObject", "Class"},      // 122
    {"/Game/asset_data/Interazioni/cambiomateriale/cambiomateriale_materiale",
     "cambiomateriale_materiale", "/Script/Engine", "Material"},               // 123
    {"/Script/Engine", "PrimitiveComponent", "/Script/CoreUObject", "Class"},  // 124
    {"/Script/InputCore", "Key", "/Script/CoreUObject", "ScriptStruct"},       // 125
    {"/Game/asset_data/Interazioni/cambiomateriale/cambiomateriale_widget",
     "cambiomateriale_widget_C", "/Script/CoreUObject", "DynamicClass"},  // 126
    {"/Game/asset_data/Interazioni/animazione/animazione_materiale", "animazione_materiale",
     "/Script/Engine", "Material"},  // 127
    {"/Game/asset_scene/modelli/armadio/a_armadio_antadx", "a_armadio_antadx", "/Script/Engine",
     "StaticMesh"},  // 128
    {"/Game/asset_scene/modelli/armadio/a_armadio_antasx", "a_armadio_antasx", "/Script/Engine",
     "StaticMesh"},  // 129
    {"/Game/asset_scene/modelli/armadio/a_armadio_asta", "a_armadio_asta", "/Script/Engine",
     "StaticMesh"},  // 130
    {"/Game/asset_scene/modelli/armadio/a_armadio_cerniera01", "a_armadio_cerniera01",
     "/Script/Engine", "StaticMesh"},  // 131
    {"/Game/asset_scene/modelli/armadio/a_armadio_cerniera02", "a_armadio_cerniera02",
     "/Script/Engine", "StaticMesh"},  // 132
    {"/Game/asset_scene/modelli/armadio/a_armadio_cerniera03", "a_armadio_cerniera03",
     "/Script/Engine", "StaticMesh"},  // 133
    {"/Game/asset_scene/modelli/armadio/a_armadio_cerniera04", "a_armadio_cerniera04",
     "/Script/Engine", "StaticMesh"},  // 134
    {"/Game/asset_scene/modelli/armadio/a_armadio_cerniera05", "a_armadio_cerniera05",
     "/Script/Engine", "StaticMesh"},  // 135
    {"/Game/asset_scene/modelli/armadio/a_armadio_cerniera06", "a_armadio_cerniera06",
     "/Script/Engine", "StaticMesh"},  // 136
    {"/Game/asset_scene/modelli/armadio/a_armadio_cernieradx", "a_armadio_cernieradx",
     "/Script/Engine", "StaticMesh"},  // 137
    {"/Game/asset_scene/modelli/armadio/a_armadio_cernierasx", "a_armadio_cernierasx",
     "/Script/Engine", "StaticMesh"},  // 138
    {"/Game/asset_scene/modelli/armadio/a_armadio_struttura", "a_armadio_struttura",
     "/Script/Engine", "StaticMesh"},                                         // 139
    {"/Script/Engine", "TimelineComponent", "/Script/CoreUObject", "Class"},  // 140
    {"/Script/Engine", "ETimelineDirection", "/Script/CoreUObject", "Enum"},  // 141
    {"/Game/asset_data/Interazioni/videopopup/videopopup_materiale", "videopopup_materiale",
     "/Script/Engine", "Material"},  // 142
    {"/Game/asset_data/Interazioni/musica/musica_materiale", "musica_materiale", "/Script/Engine",
     "Material"},                                                          // 143
    {"/Script/Engine", "AudioComponent", "/Script/CoreUObject", "Class"},  // 144
    {"/Game/asset_data/Interazioni/metriquadri/metriquadri_materiale", "metriquadri_materiale",
     "/Script/Engine", "Material"},  // 145
    {"/Game/asset_data/Interazioni/luceinterattiva/luceinterattiva_materiale",
     "luceinterattiva_materiale", "/Script/Engine", "Material"},               // 146
    {"/Script/Engine", "SpotLightComponent", "/Script/CoreUObject", "Class"},  // 147
    {"/Game/asset_data/Interazioni/giornoenotte/giornoenotte_materiale", "giornoenotte_materiale",
     "/Script/Engine", "Material"},  // 148
    {"/Game/asset_data/Arts/Textures/data_immagine03", "data_immagine03", "/Script/Engine",
     "Texture2D"},  // 149
    {"/Game/asset_data/Arts/Textures/data_immagine04", "data_immagine04", "/Script/Engine",
     "Texture2D"},                                                               // 150
    {"/Script/Engine", "SpringArmComponent", "/Script/CoreUObject", "Class"},    // 151
    {"/Script/Engine", "FloatingPawnMovement", "/Script/CoreUObject", "Class"},  // 152
    {"/Game/asset_data/blueprint/planimetria/planimetria_widget", "planimetria_widget_C",
     "/Script/CoreUObject", "DynamicClass"},  // 153
};

TEST(AssetDependencyTableTest, EveryIndexHoldsItsObject) {
  // This must stop the test on a mismatch, because the loop below runs to the table's own size and
  // would read past ExpectedEntries if the table were longer. With the rows above both sides are
  // 154, the last valid index being 153.
  ASSERT_EQ(AssetDependencyTableSize, int16(std::size(ExpectedEntries)));
  for (int16 Index = 0; Index < AssetDependencyTableSize; ++Index) {
    const FExpectedEntry& Expected = ExpectedEntries[size_t(Index)];
    // The entry is held by reference and compared field by field, so a failure names the wrong
    // field. SCOPED_TRACE adds the row's index, which the bare strings would not show.
    const AssetDependencyEntry& Entry = GetNativeDependency(Index);
    SCOPED_TRACE(Index);
    // The names are compared as text rather than as FName values. FName equality ignores case, so
    // comparing names directly could let a path with different capitals through.
    EXPECT_EQ(Entry.PackageName.ToString(), Expected.Package);
    EXPECT_EQ(Entry.ObjectName.ToString(), Expected.Object);
    EXPECT_EQ(Entry.ClassPackageName.ToString(), Expected.ClassPackage);
    EXPECT_EQ(Entry.ClassName.ToString(), Expected.Class);
    // ExpectedEntries has no outer column because each row must name an object directly in its
    // package. An entry with an outer would fail here even if its other four names were right.
    EXPECT_TRUE(Entry.OuterName.IsNone());
  }
}

// Index -1 is the accepted way to say no object. It is not a row of the table, and it yields a
// valid reference to an entry whose names are all None, so a caller needs no null check.
TEST(AssetDependencyTableTest, NoObjectIsOneEntryOfNoneNames) {
  const AssetDependencyEntry& First = GetNativeDependency(-1);
  EXPECT_TRUE(IsNoneEntry(First));
  // Comparing addresses, not contents, shows that repeated reads return the same entry. Other
  // tests rely on this identity to recognise the no-object result, which a fresh copy with equal
  // names would not satisfy.
  EXPECT_EQ(&GetNativeDependency(-1), &First);
}

TEST(AssetDependencyTableTest, AnIndexOutsideTheTableIsReportedAndYieldsNoObject) {
  // The three values cover the edges: 154 is the first index past the last row, -2 is the first
  // below the accepted -1, and 32000 is far outside yet still fits int16. Index 154 must change
  // here, together with the length in the message, when the table grows.
  for (int16 Index : {int16(154), int16(-2), int16(32000)}) {
    SCOPED_TRACE(Index);
    // The text must match exactly, including the index as a signed number: for -2 it reads
    // "Attempted to access index -2 from array of length 154!". The int16 is widened to int by
    // to_string, so it is written as a number.
    const std::string Message =
        "Attempted to access index " + std::to_string(Index) + " from array of length 154!";
    // The count is taken before the read and compared as a difference, so the same message logged
    // earlier in the process does not disturb the result. It must stay above the failing read, or
    // the new line would already be included.
    const int Before = FOutputLog::Get().Count("LogScript", Message);
    const AssetDependencyEntry& Entry = GetNativeDependency(Index);
    // A bad index falls back to the very entry that -1 yields. This second read comes before the
    // log is inspected, so it also checks that -1 is silent: a line written by it would become the
    // last line and fail the checks below.
    EXPECT_EQ(&Entry, &GetNativeDependency(-1));
    // The checked read's script message at verbosity 2, as the last line and the only one.
    EXPECT_EQ(FOutputLog::Get().Count("LogScript", Message), Before + 1);
    // Calling back on an empty container is undefined, so the test stops here if nothing was
    // logged. The count check above only records a failure and lets the test go on.
    ASSERT_FALSE(FOutputLog::Get().Lines().empty());
    const FLogLine& Line = FOutputLog::Get().Lines().back();
    // Category, verbosity and text are checked separately on the newest line. The count alone
    // finds the message under LogScript but would not reveal a wrong verbosity or another line
    // logged after it.
    EXPECT_EQ(Line.Category, "LogScript");
    EXPECT_EQ(Line.Verbosity, ELogVerbosity::Error);
    EXPECT_EQ(Line.Message, Message);
  }
}

// ListClassDependencies adds to the array it is given and neither clears it nor skips entries
// already there. A caller can therefore gather several classes in one array, but must expect
// repeated entries and start with an empty array when it wants a single class.
TEST(AssetDependencyTableTest, ListingTwiceAppendsTwice) {
  TArray<ClassDependencyEntry> List;
  navigazione_widget_C::ListClassDependencies(List);
  // The length after the first call is kept as the offset of the second run. With 22 entries, the
  // second call must bring the total to 44, and entry 0 is compared with entry 22, entry 21 with
  // entry 43.
  const size_t Once = List.size();
  EXPECT_EQ(Once, 22u);
  navigazione_widget_C::ListClassDependencies(List);
  // This has to be an assertion that ends the test: the loop reads up to twice the first length
  // minus one, which would be out of range if the second call had added fewer entries.
  ASSERT_EQ(List.size(), 2 * Once);
  for (size_t Index = 0; Index < Once; ++Index) {
    // Both the number and the object name are compared, so the second run must repeat the first in
    // the same order. A matching index with a different resolved object would still fail.
    EXPECT_EQ(List[Index].TableIndex, List[Once + Index].TableIndex);
    EXPECT_EQ(List[Index].ObjectRef.ObjectName, List[Once + Index].ObjectRef.ObjectName);
  }
}

TEST(AssetDependencyTableTest, UsedAssetListsFollowTheDirectLists) {
  // The package path comes from the class's own descriptor, so the test follows the class if its
  // path changes. The cast gives null for a failed load or for a class that is not dynamic, and
  // the assertion below stops before it is used.
  auto* Controller = Cast<UDynamicClass>(
      LoadConvertedClassPackage(FName(avvio_controller_C::Descriptor.PackagePath)));
  ASSERT_NE(Controller, nullptr);
  // The lists are filled when a class's first instance needs them.
  Controller->PrepareForInstances();
  // Empty is the expected final state here, not an unfilled list, because the class has already
  // been prepared. Without that call the check would pass even if the controller had assets to
  // load.
  EXPECT_TRUE(Controller->UsedAssets.empty());
  auto* Menu = Cast<UDynamicClass>(
      LoadConvertedClassPackage(FName(navigazione_widget_C::Descriptor.PackagePath)));
  ASSERT_NE(Menu, nullptr);
  // The menu's list is read only after this call. Loading the class package is not enough to rely
  // on, since the lists are filled when instances are first needed.
  Menu->PrepareForInstances();
  // Each position holds its own object, of its own class: a swapped or unloaded entry fails.
  struct FPosition {
    // The full path, package and object joined by a dot, in the form GetPathName returns.
    const char* ObjectPath;
    // A pointer to the StaticClass function rather than to the class, so the class is asked for
    // only when its position is checked and the array can hold assets of different types side by
    // side.
    UClass* (*Class)();
  };
  // The order is that of the menu's own list, not of the table. In table rows these eight are 21,
  // 107, 108, 22, 109, 110, 23 and 24, so sorting them by index would break the test. Code that
  // reads UsedAssets by position depends on this same order.
  const FPosition Expected[] = {
      {"/Game/asset_data/Arts/Font/AvenirNextLTPro.AvenirNextLTPro", &UFont::StaticClass},
      {"/Game/asset_data/Arts/Textures/data_immagine01.data_immagine01", &UTexture2D::StaticClass},
      {"/Game/asset_data/Arts/Textures/data_immagine02.data_immagine02", &UTexture2D::StaticClass},
      {"/Game/asset_data/Arts/Sounds/MouseClick_Cue.MouseClick_Cue", &USoundCue::StaticClass},
      {"/Game/asset_data/Arts/Textures/data_immagine06.data_immagine06", &UTexture2D::StaticClass},
      {"/Game/asset_data/Arts/Textures/data_immagine07.data_immagine07", &UTexture2D::StaticClass},
      {"/Game/Splash/immagine03.immagine03", &UTexture2D::StaticClass},
      {"/Game/asset_data/Arts/Textures/data_immagine05.data_immagine05", &UTexture2D::StaticClass},
  };
  // The sizes must agree before the loop indexes UsedAssets by the length of Expected. An extra
  // asset at the end fails here too, though the loop itself would never reach it.
  ASSERT_EQ(Menu->UsedAssets.size(), std::size(Expected));
  for (size_t Position = 0; Position < std::size(Expected); ++Position) {
    SCOPED_TRACE(Position);
    UObject* Asset = Menu->UsedAssets[Position];
    // An entry that failed to load would be null at its position, and the next two checks call
    // through the pointer, so the test ends here instead.
    ASSERT_NE(Asset, nullptr);
    EXPECT_EQ(Asset->GetPathName(), Expected[Position].ObjectPath);
    // The path alone does not prove the type, so the object's class is checked as well. IsA also
    // accepts a derived class, so a position fails only when its asset is of an unrelated type.
    EXPECT_TRUE(Asset->IsA(Expected[Position].Class()));
  }
}
