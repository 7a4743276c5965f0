/*
 * Holds the asset dependency table as literal data and proves at compile time that the shared name
 * list still agrees with it. A row's position is its index, so order carries meaning:
 * FillAssetDependencyTable copies row N into entry N, and lookups use that number. Package folder
 * and short name locate the package, the object name picks the object inside it, and the last two
 * strings give that object's own class. The header must be included ahead of the definition,
 * because its extern declaration gives the constexpr array external linkage; otherwise it would be
 * local to this source.
 */
#include "AssetDependencyRows.h"

#include <string_view>

#include "Shared/Runtime/AssetDependencyNames.h"

// clang-format off
constexpr std::array<AssetDependencyRow, 154> AssetDependencyRows = {{
    {"/PixelStreaming", "TextEditBeamTexture", "TextEditBeamTexture", "/Script/Engine", "Texture2D", true},  // 0
    {"/Script", "UMG", "UserWidget", "/Script/CoreUObject", "Class", false},  // 1
    {"/Script", "UMG", "Image", "/Script/CoreUObject", "Class", false},  // 2
    {"/Engine/EngineResources/Cursors", "Arrow", "Arrow", "/Script/Engine", "Texture2D", true},  // 3
    {"/HDRIBackdrop/Meshes", "EnviroDome", "EnviroDome", "/Script/Engine", "StaticMesh", true},  // 4
    {"/HDRIBackdrop/Textures", "approaching_storm_4k", "approaching_storm_4k", "/Script/Engine", "TextureCube", true},  // 5
    {"/HDRIBackdrop/Materials", "MI_HDRI_CameraProjection", "MI_HDRI_CameraProjection", "/Script/Engine", "MaterialInstanceConstant", true},  // 6
    {"/HDRIBackdrop/Materials", "MI_HDRI_CenterProjection", "MI_HDRI_CenterProjection", "/Script/Engine", "MaterialInstanceConstant", true},  // 7
    {"/Script", "Engine", "SceneComponent", "/Script/CoreUObject", "Class", false},  // 8
    {"/Script", "Engine", "StaticMeshComponent", "/Script/CoreUObject", "Class", false},  // 9
    {"/Script", "Engine", "SkyLightComponent", "/Script/CoreUObject", "Class", true},  // 10
    {"/Script", "Engine", "Actor", "/Script/CoreUObject", "Class", false},  // 11
    {"/Script", "Engine", "HitResult", "/Script/CoreUObject", "ScriptStruct", false},  // 12
    {"/Script", "Engine", "MaterialInstanceDynamic", "/Script/CoreUObject", "Class", true},  // 13
    {"/Script", "Engine", "KismetMaterialLibrary", "/Script/CoreUObject", "Class", true},  // 14
    {"/Script", "Engine", "TextureCube", "/Script/CoreUObject", "Class", true},  // 15
    {"/Script", "Engine", "KismetMathLibrary", "/Script/CoreUObject", "Class", false},  // 16
    {"/Script", "Engine", "StaticMesh", "/Script/CoreUObject", "Class", true},  // 17
    {"/Script", "Engine", "KismetSystemLibrary", "/Script/CoreUObject", "Class", false},  // 18
    {"/Game/Splash", "immagine01", "immagine01", "/Script/Engine", "Texture2D", false},  // 19
    {"/Game/Splash", "immagine02", "immagine02", "/Script/Engine", "Texture2D", false},  // 20
    {"/Game/asset_data/Arts/Font", "AvenirNextLTPro", "AvenirNextLTPro", "/Script/Engine", "Font", false},  // 21
    {"/Game/asset_data/Arts/Sounds", "MouseClick_Cue", "MouseClick_Cue", "/Script/Engine", "SoundCue", false},  // 22
    {"/Game/Splash", "immagine03", "immagine03", "/Script/Engine", "Texture2D", false},  // 23
    {"/Game/asset_data/Arts/Textures", "data_immagine05", "data_immagine05", "/Script/Engine", "Texture2D", false},  // 24
    {"/Script", "UMG", "WidgetAnimationResult__DelegateSignature", "/Script/CoreUObject", "DelegateFunction", false},  // 25
    {"/Script", "Engine", "PlayerController", "/Script/CoreUObject", "Class", false},  // 26
    {"/Script", "SlateCore", "SlateColor", "/Script/CoreUObject", "ScriptStruct", false},  // 27
    {"/Script", "Engine", "GameUserSettings", "/Script/CoreUObject", "Class", false},  // 28
    {"/Script", "UMG", "UMGSequencePlayer", "/Script/CoreUObject", "Class", false},  // 29
    {"/Script", "UMG", "WidgetAnimationPlayCallbackProxy", "/Script/CoreUObject", "Class", false},  // 30
    {"/Script", "Engine", "GameplayStatics", "/Script/CoreUObject", "Class", false},  // 31
    {"/Script", "UMG", "HorizontalBox", "/Script/CoreUObject", "Class", false},  // 32
    {"/Script", "UMG", "Button", "/Script/CoreUObject", "Class", false},  // 33
    {"/Script", "UMG", "WidgetAnimation", "/Script/CoreUObject", "Class", false},  // 34
    {"/Script", "Engine", "LatentActionInfo", "/Script/CoreUObject", "ScriptStruct", false},  // 35
    {"/Script", "SlateCore", "ESlateColorStylingMode", "/Script/CoreUObject", "Enum", false},  // 36
    {"/Script", "UMG", "TextBlock", "/Script/CoreUObject", "Class", false},  // 37
    {"/Script", "Engine", "PointerToUberGraphFrame", "/Script/CoreUObject", "ScriptStruct", false},  // 38
    {"/Script", "Engine", "HUD", "/Script/CoreUObject", "Class", false},  // 39
    {"/Script", "UMG", "WidgetBlueprintLibrary", "/Script/CoreUObject", "Class", false},  // 40
    {"/Game/asset_data/blueprint/avvio", "avvio_widget", "avvio_widget_C", "/Script/CoreUObject", "DynamicClass", false},  // 41
    {"/Script", "Engine", "CheatManager", "/Script/CoreUObject", "Class", false},  // 42
    {"/SunPosition/Editor", "SM_Compass", "SM_Compass", "/Script/Engine", "StaticMesh", true},  // 43
    {"/Script", "Engine", "DirectionalLightComponent", "/Script/CoreUObject", "Class", true},  // 44
    {"/Script", "Engine", "SkyAtmosphereComponent", "/Script/CoreUObject", "Class", true},  // 45
    {"/Script", "Engine", "EComponentMobility", "/Script/CoreUObject", "Enum", true},  // 46
    {"/Script", "SunPosition", "SunPositionData", "/Script/CoreUObject", "ScriptStruct", true},  // 47
    {"/Script", "SunPosition", "SunPositionFunctionLibrary", "/Script/CoreUObject", "Class", true},  // 48
    {"/Engine/EngineSky", "SM_SkySphere", "SM_SkySphere", "/Script/Engine", "StaticMesh", true},  // 49
    {"/Engine/EngineSky", "M_Sky_Panning_Clouds2", "M_Sky_Panning_Clouds2", "/Script/Engine", "Material", true},  // 50
    {"/Script", "Engine", "DirectionalLight", "/Script/CoreUObject", "Class", true},  // 51
    {"/Script", "Engine", "LightComponent", "/Script/CoreUObject", "Class", true},  // 52
    {"/Script", "Engine", "Light", "/Script/CoreUObject", "Class", true},  // 53
    {"/Script", "Engine", "LightComponentBase", "/Script/CoreUObject", "Class", true},  // 54
    {"/Script", "Engine", "CurveLinearColor", "/Script/CoreUObject", "Class", true},  // 55
    {"/Engine/EngineSky", "C_Sky_Horizon_Color", "C_Sky_Horizon_Color", "/Script/Engine", "CurveLinearColor", true},  // 56
    {"/Engine/EngineSky", "C_Sky_Zenith_Color", "C_Sky_Zenith_Color", "/Script/Engine", "CurveLinearColor", true},  // 57
    {"/Engine/EngineSky", "C_Sky_Cloud_Color", "C_Sky_Cloud_Color", "/Script/Engine", "CurveLinearColor", true},  // 58
    {"/Engine/EngineSky", "BP_Sky_Sphere", "BP_Sky_Sphere_C", "/Script/CoreUObject", "DynamicClass", true},  // 59
    {"/Game/asset_scene/materiali/azienda/pelle", "ecopelle263_placeholder", "ecopelle263_placeholder", "/Script/Engine", "Texture2D", false},  // 60
    {"/Game/asset_scene/materiali/azienda/pelle", "ecopelle2419_placeholder", "ecopelle2419_placeholder", "/Script/Engine", "Texture2D", false},  // 61
    {"/Game/asset_scene/materiali/azienda/pelle", "ecopelle2275_placeholder", "ecopelle2275_placeholder", "/Script/Engine", "Texture2D", false},  // 62
    {"/Game/asset_scene/materiali/azienda/pelle", "ecopelle2946_placeholder", "ecopelle2946_placeholder", "/Script/Engine", "Texture2D", false},  // 63
    {"/Game/asset_scene/materiali/azienda/pelle", "ecopelle3068_placeholder", "ecopelle3068_placeholder", "/Script/Engine", "Texture2D", false},  // 64
    {"/Game/asset_scene/materiali/azienda/pelle", "ecopelle3172_placeholder", "ecopelle3172_placeholder", "/Script/Engine", "Texture2D", false},  // 65
    {"/Game/asset_scene/materiali/azienda/pelle", "ecopelle5214_placeholder", "ecopelle5214_placeholder", "/Script/Engine", "Texture2D", false},  // 66
    {"/Game/asset_scene/materiali/azienda/pelle", "ecopelle5396_placeholder", "ecopelle5396_placeholder", "/Script/Engine", "Texture2D", false},  // 67
    {"/Game/asset_scene/materiali/azienda/pelle", "ecopelle817_placeholder", "ecopelle817_placeholder", "/Script/Engine", "Texture2D", false},  // 68
    {"/Game/asset_scene/materiali/azienda/pelle", "ecopelle342_placeholder", "ecopelle342_placeholder", "/Script/Engine", "Texture2D", false},  // 69
    {"/Game/asset_data/Interazioni/cambiomateriale", "cambiomateriale_placeholder", "cambiomateriale_placeholder", "/Script/Engine", "Texture2D", false},  // 70
    {"/Game/asset_scene/materiali/azienda/pelle", "ecopelle2946", "ecopelle2946", "/Script/Engine", "Material", false},  // 71
    {"/Game/asset_scene/materiali/azienda/pelle", "ecopelle263", "ecopelle263", "/Script/Engine", "Material", false},  // 72
    {"/Game/asset_scene/materiali/azienda/pelle", "ecopelle342", "ecopelle342", "/Script/Engine", "Material", false},  // 73
    {"/Game/asset_scene/materiali/azienda/pelle", "ecopelle817", "ecopelle817", "/Script/Engine", "Material", false},  // 74
    {"/Game/asset_scene/materiali/azienda/pelle", "ecopelle5396", "ecopelle5396", "/Script/Engine", "Material", false},  // 75
    {"/Game/asset_scene/materiali/azienda/pelle", "ecopelle5214", "ecopelle5214", "/Script/Engine", "Material", false},  // 76
    {"/Game/asset_scene/materiali/azienda/pelle", "ecopelle3172", "ecopelle3172", "/Script/Engine", "Material", false},  // 77
    {"/Game/asset_scene/materiali/azienda/pelle", "ecopelle3068", "ecopelle3068", "/Script/Engine", "Material", false},  // 78
    {"/Game/asset_scene/materiali/azienda/pelle", "ecopelle2419", "ecopelle2419", "/Script/Engine", "Material", false},  // 79
    {"/Game/asset_scene/materiali/azienda/pelle", "ecopelle2275", "ecopelle2275", "/Script/Engine", "Material", false},  // 80
    {"/Engine/EngineFonts", "Roboto", "Roboto", "/Script/Engine", "Font", false},  // 81
    {"/Script", "Engine", "ActorComponent", "/Script/CoreUObject", "Class", false},  // 82
    {"/Script", "Engine", "KismetArrayLibrary", "/Script/CoreUObject", "Class", false},  // 83
    {"/Game/asset_scene/materiali/azienda/legno", "k516_placeholder", "k516_placeholder", "/Script/Engine", "Texture2D", false},  // 84
    {"/Game/asset_scene/materiali/azienda/legno", "k512_placeholder", "k512_placeholder", "/Script/Engine", "Texture2D", false},  // 85
    {"/Game/asset_scene/materiali/azienda/legno", "k514_placeholder", "k514_placeholder", "/Script/Engine", "Texture2D", false},  // 86
    {"/Game/asset_scene/materiali/azienda/legno", "k518_placeholder", "k518_placeholder", "/Script/Engine", "Texture2D", false},  // 87
    {"/Game/asset_scene/materiali/azienda/legno", "k536_placeholder", "k536_placeholder", "/Script/Engine", "Texture2D", false},  // 88
    {"/Game/asset_scene/materiali/azienda/tinte", "biancosporco_placeholder", "biancosporco_placeholder", "/Script/Engine", "Texture2D", false},  // 89
    {"/Game/asset_scene/materiali/azienda/tinte", "bianco_placeholder", "bianco_placeholder", "/Script/Engine", "Texture2D", false},  // 90
    {"/Game/asset_scene/materiali/azienda/tinte", "tortora_placeholder", "tortora_placeholder", "/Script/Engine", "Texture2D", false},  // 91
    {"/Game/asset_scene/materiali/azienda/legno", "k518", "k518", "/Script/Engine", "Material", false},  // 92
    {"/Game/asset_scene/materiali/azienda/tinte", "tortora", "tortora", "/Script/Engine", "Material", false},  // 93
    {"/Game/asset_scene/materiali/azienda/tinte", "biancosporco", "biancosporco", "/Script/Engine", "Material", false},  // 94
    {"/Game/asset_scene/materiali/azienda/tinte", "bianco", "bianco", "/Script/Engine", "Material", false},  // 95
    {"/Game/asset_scene/materiali/azienda/legno", "k516", "k516", "/Script/Engine", "Material", false},  // 96
    {"/Game/asset_scene/materiali/azienda/legno", "k536", "k536", "/Script/Engine", "Material", false},  // 97
    {"/Game/asset_scene/materiali/azienda/legno", "k514", "k514", "/Script/Engine", "Material", false},  // 98
    {"/Game/asset_scene/materiali/azienda/legno", "k512", "k512", "/Script/Engine", "Material", false},  // 99
    {"/Script", "Engine", "CameraComponent", "/Script/CoreUObject", "Class", false},  // 100
    {"/Script", "Engine", "Character", "/Script/CoreUObject", "Class", false},  // 101
    {"/Script", "Engine", "Pawn", "/Script/CoreUObject", "Class", false},  // 102
    {"/Script", "Engine", "CapsuleComponent", "/Script/CoreUObject", "Class", false},  // 103
    {"/Script", "ClothingSystemRuntimeNv", "ClothingSimulationFactoryNv", "/Script/CoreUObject", "Class", false},  // 104
    {"/Script", "NavigationSystem", "NavArea_Obstacle", "/Script/CoreUObject", "Class", false},  // 105
    {"/Script", "AIModule", "AIController", "/Script/CoreUObject", "Class", false},  // 106
    {"/Game/asset_data/Arts/Textures", "data_immagine01", "data_immagine01", "/Script/Engine", "Texture2D", false},  // 107
    {"/Game/asset_data/Arts/Textures", "data_immagine02", "data_immagine02", "/Script/Engine", "Texture2D", false},  // 108
    {"/Game/asset_data/Arts/Textures", "data_immagine06", "data_immagine06", "/Script/Engine", "Texture2D", false},  // 109
    {"/Game/asset_data/Arts/Textures", "data_immagine07", "data_immagine07", "/Script/Engine", "Texture2D", false},  // 110
    {"/Script", "UMG", "Overlay", "/Script/CoreUObject", "Class", false},  // 111
    {"/Script", "UMG", "WidgetSwitcher", "/Script/CoreUObject", "Class", false},  // 112
    {"/Game/asset_data/blueprint/navigazione", "navigazione_widget", "navigazione_widget_C", "/Script/CoreUObject", "DynamicClass", false},  // 113
    {"/Engine/BasicShapes", "Plane", "Plane", "/Script/Engine", "StaticMesh", false},  // 114
    {"/Engine/BasicShapes", "BasicShapeMaterial", "BasicShapeMaterial", "/Script/Engine", "Material", false},  // 115
    {"/Script", "Engine", "BillboardComponent", "/Script/CoreUObject", "Class", false},  // 116
    {"/Engine/EditorResources", "S_Actor", "S_Actor", "/Script/Engine", "Texture2D", false},  // 117
    {"/Script", "MediaAssets", "MediaSoundComponent", "/Script/CoreUObject", "Class", false},  // 118
    {"/Engine/EngineSounds", "Master", "Master", "/Script/Engine", "SoundClass", false},  // 119
    {"/Script", "MediaAssets", "MediaPlayer", "/Script/CoreUObject", "Class", false},  // 120
    {"/Script", "AudioMixer", "SynthComponent", "/Script/CoreUObject", "Class", false},  // 121
    {"/Script", "MediaAssets", "FileMediaSource", "/Script/CoreUObject", "Class", false},  // 122
    {"/Game/asset_data/Interazioni/cambiomateriale", "cambiomateriale_materiale", "cambiomateriale_materiale", "/Script/Engine", "Material", false},  // 123
    {"/Script", "Engine", "PrimitiveComponent", "/Script/CoreUObject", "Class", false},  // 124
    {"/Script", "InputCore", "Key", "/Script/CoreUObject", "ScriptStruct", false},  // 125
    {"/Game/asset_data/Interazioni/cambiomateriale", "cambiomateriale_widget", "cambiomateriale_widget_C", "/Script/CoreUObject", "DynamicClass", false},  // 126
    {"/Game/asset_data/Interazioni/animazione", "animazione_materiale", "animazione_materiale", "/Script/Engine", "Material", false},  // 127
    {"/Game/asset_scene/modelli/armadio", "a_armadio_antadx", "a_armadio_antadx", "/Script/Engine", "StaticMesh", false},  // 128
    {"/Game/asset_scene/modelli/armadio", "a_armadio_antasx", "a_armadio_antasx", "/Script/Engine", "StaticMesh", false},  // 129
    {"/Game/asset_scene/modelli/armadio", "a_armadio_asta", "a_armadio_asta", "/Script/Engine", "StaticMesh", false},  // 130
    {"/Game/asset_scene/modelli/armadio", "a_armadio_cerniera01", "a_armadio_cerniera01", "/Script/Engine", "StaticMesh", false},  // 131
    {"/Game/asset_scene/modelli/armadio", "a_armadio_cerniera02", "a_armadio_cerniera02", "/Script/Engine", "StaticMesh", false},  // 132
    {"/Game/asset_scene/modelli/armadio", "a_armadio_cerniera03", "a_armadio_cerniera03", "/Script/Engine", "StaticMesh", false},  // 133
    {"/Game/asset_scene/modelli/armadio", "a_armadio_cerniera04", "a_armadio_cerniera04", "/Script/Engine", "StaticMesh", false},  // 134
    {"/Game/asset_scene/modelli/armadio", "a_armadio_cerniera05", "a_armadio_cerniera05", "/Script/Engine", "StaticMesh", false},  // 135
    {"/Game/asset_scene/modelli/armadio", "a_armadio_cerniera06", "a_armadio_cerniera06", "/Script/Engine", "StaticMesh", false},  // 136
    {"/Game/asset_scene/modelli/armadio", "a_armadio_cernieradx", "a_armadio_cernieradx", "/Script/Engine", "StaticMesh", false},  // 137
    {"/Game/asset_scene/modelli/armadio", "a_armadio_cernierasx", "a_armadio_cernierasx", "/Script/Engine", "StaticMesh", false},  // 138
    {"/Game/asset_scene/modelli/armadio", "a_armadio_struttura", "a_armadio_struttura", "/Script/Engine", "StaticMesh", false},  // 139
    {"/Script", "Engine", "TimelineComponent", "/Script/CoreUObject", "Class", false},  // 140
    {"/Script", "Engine", "ETimelineDirection", "/Script/CoreUObject", "Enum", false},  // 141
    {"/Game/asset_data/Interazioni/videopopup", "videopopup_materiale", "videopopup_materiale", "/Script/Engine", "Material", false},  // 142
    {"/Game/asset_data/Interazioni/musica", "musica_materiale", "musica_materiale", "/Script/Engine", "Material", false},  // 143
    {"/Script", "Engine", "AudioComponent", "/Script/CoreUObject", "Class", false},  // 144
    {"/Game/asset_data/Interazioni/metriquadri", "metriquadri_materiale", "metriquadri_materiale", "/Script/Engine", "Material", false},  // 145
    {"/Game/asset_data/Interazioni/luceinterattiva", "luceinterattiva_materiale", "luceinterattiva_materiale", "/Script/Engine", "Material", false},  // 146
    {"/Script", "Engine", "SpotLightComponent", "/Script/CoreUObject", "Class", false},  // 147
    {"/Game/asset_data/Interazioni/giornoenotte", "giornoenotte_materiale", "giornoenotte_materiale", "/Script/Engine", "Material", false},  // 148
    {"/Game/asset_data/Arts/Textures", "data_immagine03", "data_immagine03", "/Script/Engine", "Texture2D", false},  // 149
    {"/Game/asset_data/Arts/Textures", "data_immagine04", "data_immagine04", "/Script/Engine", "Texture2D", false},  // 150
    {"/Script", "Engine", "SpringArmComponent", "/Script/CoreUObject", "Class", false},  // 151
    {"/Script", "Engine", "FloatingPawnMovement", "/Script/CoreUObject", "Class", false},  // 152
    {"/Game/asset_data/blueprint/planimetria", "planimetria_widget", "planimetria_widget_C", "/Script/CoreUObject", "DynamicClass", false},  // 153
}};
// clang-format on

namespace {
// The names that the classes list rows by are the rows' object names, in table order.
#define ASSET_DEPENDENCY_ROW_NAME(Name) #Name,
// The list macro applies the helper macro to each name, and the helper turns the name into a
// string literal followed by a comma, so the expansion is a ready initializer list. The array
// takes its length from the list instead of a written number, which is what lets the assertion
// below notice a name too many or too few. Elements are string_view so that a comparison looks at
// characters; two plain char pointers would compare addresses.
constexpr std::string_view RowNames[] = {ASSET_DEPENDENCY_ROW_NAMES(ASSET_DEPENDENCY_ROW_NAME)};
#undef ASSET_DEPENDENCY_ROW_NAME

// Walks names and rows in step and stops at the first position where they differ. It relies on
// RowNames being at least as long as the table, which the caller must check first. Only object
// names are compared, so a wrong folder, class name or flag in a row passes unnoticed. For row 41
// the name has to be avvio_widget_C, the object, and not avvio_widget, the package. If rows 19 and
// 20 changed places, index 19 would pair the name immagine01 with the object immagine02 and the
// result would be false.
constexpr bool NamesMatchRows() {
  // The bound comes from the array type, so Index runs from 0 to 153. A row inserted in the middle
  // moves each later row up by one, and the name list needs the same insertion at the same place;
  // otherwise the walk fails at the first position where the two no longer agree.
  for (size_t Index = 0; Index < AssetDependencyRows.size(); ++Index) {
    // The row's char pointer becomes a string_view here, so length and letter case both count:
    // ecopelle2946 at row 71 does not match ecopelle2946_placeholder at row 63, although one is a
    // prefix of the other. Should the array be given fewer than 154 initializers, the remaining
    // rows would hold null pointers; reading a null name is not allowed in a constant expression,
    // so the build stops instead of accepting the short table.
    if (RowNames[Index] != AssetDependencyRows[Index].ObjectName) return false;
  }
  // Reached only after each row has agreed with the name at its position, so true means that the
  // same order holds in both lists, not merely that they contain the same names.
  return true;
}
}  // namespace
// The order of the conditions matters. The length of the name list is compared first, and && skips
// NamesMatchRows when it differs, so the walk cannot index past the end of RowNames. The middle
// condition ties the RowCount constant of the shared header to the same length. To add a row,
// change the array size here and in the header, the table size constant and the shared name list
// together; leaving one behind breaks the build, here or at the size check beside the table,
// rather than shifting indexes at run time.
static_assert(std::size(RowNames) == AssetDependencyRows.size() &&
              AssetDependency::RowCount == AssetDependencyRows.size() && NamesMatchRows());
