/*
 * Expands one list of names three times: into an enum of row numbers and into two sets of
 * constants that pair each number with a load flag. Because all three come from the same list, a
 * name has the same row number everywhere, and a misspelled name in a class's dependency list
 * fails to compile. The order of the list is therefore data: inserting or moving an entry
 * renumbers the ones after it, so the module's table has to change with it.
 */
#pragma once
// The rows of the module's asset dependency table by the object each one names, and the two
// ways a class lists a row: among what must load before the class (LoadBefore: the types of its
// members and its base) or among what may load later (LoadLater: everything else). The table
// itself lives with the module's registration, which checks these names against its rows.

#include <cstdint>

#include "Shared/Runtime/DependencyLists.h"

// Every row's object name, in table order.
// clang-format off
#define ASSET_DEPENDENCY_ROW_NAMES(X) \
  X(TextEditBeamTexture) \
  X(UserWidget) \
  X(Image) \
  X(Arrow) \
  X(EnviroDome) \
  X(approaching_storm_4k) \
  X(MI_HDRI_CameraProjection) \
  X(MI_HDRI_CenterProjection) \
  X(SceneComponent) \
  X(StaticMeshComponent) \
  X(SkyLightComponent) \
  X(Actor) \
  X(HitResult) \
  X(MaterialInstanceDynamic) \
  X(KismetMaterialLibrary) \
  X(TextureCube) \
  X(KismetMathLibrary) \
  X(StaticMesh) \
  X(KismetSystemLibrary) \
  X(immagine01) \
  X(immagine02) \
  X(AvenirNextLTPro) \
  X(MouseClick_Cue) \
  X(immagine03) \
  X(data_immagine05) \
  X(WidgetAnimationResult__DelegateSignature) \
  X(PlayerController) \
  X(SlateColor) \
  X(GameUserSettings) \
  X(UMGSequencePlayer) \
  X(WidgetAnimationPlayCallbackProxy) \
  X(GameplayStatics) \
  X(HorizontalBox) \
  X(Button) \
  X(WidgetAnimation) \
  X(LatentActionInfo) \
  X(ESlateColorStylingMode) \
  X(TextBlock) \
  X(PointerToUberGraphFrame) \
  X(HUD) \
  X(WidgetBlueprintLibrary) \
  X(avvio_widget_C) \
  X(CheatManager) \
  X(SM_Compass) \
  X(DirectionalLightComponent) \
  X(SkyAtmosphereComponent) \
  X(EComponentMobility) \
  X(SunPositionData) \
  X(SunPositionFunctionLibrary) \
  X(SM_SkySphere) \
  X(M_Sky_Panning_Clouds2) \
  X(DirectionalLight) \
  X(LightComponent) \
  X(Light) \
  X(LightComponentBase) \
  X(CurveLinearColor) \
  X(C_Sky_Horizon_Color) \
  X(C_Sky_Zenith_Color) \
  X(C_Sky_Cloud_Color) \
  X(BP_Sky_Sphere_C) \
  X(ecopelle263_placeholder) \
  X(ecopelle2419_placeholder) \
  X(ecopelle2275_placeholder) \
  X(ecopelle2946_placeholder) \
  X(ecopelle3068_placeholder) \
  X(ecopelle3172_placeholder) \
  X(ecopelle5214_placeholder) \
  X(ecopelle5396_placeholder) \
  X(ecopelle817_placeholder) \
  X(ecopelle342_placeholder) \
  X(cambiomateriale_placeholder) \
  X(ecopelle2946) \
  X(ecopelle263) \
  X(ecopelle342) \
  X(ecopelle817) \
  X(ecopelle5396) \
  X(ecopelle5214) \
  X(ecopelle3172) \
  X(ecopelle3068) \
  X(ecopelle2419) \
  X(ecopelle2275) \
  X(Roboto) \
  X(ActorComponent) \
  X(KismetArrayLibrary) \
  X(k516_placeholder) \
  X(k512_placeholder) \
  X(k514_placeholder) \
  X(k518_placeholder) \
  X(k536_placeholder) \
  X(biancosporco_placeholder) \
  X(bianco_placeholder) \
  X(tortora_placeholder) \
  X(k518) \
  X(tortora) \
  X(biancosporco) \
  X(bianco) \
  X(k516) \
  X(k536) \
  X(k514) \
  X(k512) \
  X(CameraComponent) \
  X(Character) \
  X(Pawn) \
  X(CapsuleComponent) \
  X(ClothingSimulationFactoryNv) \
  X(NavArea_Obstacle) \
  X(AIController) \
  X(data_immagine01) \
  X(data_immagine02) \
  X(data_immagine06) \
  X(data_immagine07) \
  X(Overlay) \
  X(WidgetSwitcher) \
  X(navigazione_widget_C) \
  X(Plane) \
  X(BasicShapeMaterial) \
  X(BillboardComponent) \
  X(S_Actor) \
  X(MediaSoundComponent) \
  X(Master) \
  X(MediaPlayer) \
  X(SynthComponent) \
  X(FileMediaSource) \
  X(cambiomateriale_materiale) \
  X(PrimitiveComponent) \
  X(Key) \
  X(cambiomateriale_widget_C) \
  X(animazione_materiale) \
  X(a_armadio_antadx) \
  X(a_armadio_antasx) \
  X(a_armadio_asta) \
  X(a_armadio_cerniera01) \
  X(a_armadio_cerniera02) \
  X(a_armadio_cerniera03) \
  X(a_armadio_cerniera04) \
  X(a_armadio_cerniera05) \
  X(a_armadio_cerniera06) \
  X(a_armadio_cernieradx) \
  X(a_armadio_cernierasx) \
  X(a_armadio_struttura) \
  X(TimelineComponent) \
  X(ETimelineDirection) \
  X(videopopup_materiale) \
  X(musica_materiale) \
  X(AudioComponent) \
  X(metriquadri_materiale) \
  X(luceinterattiva_materiale) \
  X(SpotLightComponent) \
  X(giornoenotte_materiale) \
  X(data_immagine03) \
  X(data_immagine04) \
  X(SpringArmComponent) \
  X(FloatingPawnMovement) \
  X(planimetria_widget_C)
// clang-format on

namespace AssetDependency {
// The trailing comma belongs to the macro, which lets RowCount follow the last name directly.
#define ASSET_DEPENDENCY_INDEX(Name) Name,
// Numbering starts at 0, so TextEditBeamTexture is 0, Image is 2 and SceneComponent is 8; RowCount
// comes last and equals the number of rows. A name listed twice is a compile error, as is a number
// beyond the int16_t range. The enum is unscoped, so the namespace is what keeps common names such
// as Actor or Key from clashing with others.
enum Index : int16_t { ASSET_DEPENDENCY_ROW_NAMES(ASSET_DEPENDENCY_INDEX) RowCount };
#undef ASSET_DEPENDENCY_INDEX
}  // namespace AssetDependency

namespace LoadBefore {
// The index must stay qualified: inside its own initializer a bare Name would mean the constant
// being declared, not the enumerator. Being inline, the constants can be defined in a header that
// several source files include.
#define ASSET_DEPENDENCY_LOAD_BEFORE(Name) \
  inline constexpr CompactDependencyRow Name{AssetDependency::Name, 0x01};
// Gives for example LoadBefore::SceneComponent as row 8 with flag 0x01. The macro supplies the
// semicolons, so none follows here.
ASSET_DEPENDENCY_ROW_NAMES(ASSET_DEPENDENCY_LOAD_BEFORE)
#undef ASSET_DEPENDENCY_LOAD_BEFORE
}  // namespace LoadBefore

namespace LoadLater {
// Differs from the LoadBefore macro only in the flag, 0x02 in place of 0x01; the namespaces let
// both sets use the same names.
#define ASSET_DEPENDENCY_LOAD_LATER(Name) \
  inline constexpr CompactDependencyRow Name{AssetDependency::Name, 0x02};
// LoadLater::SceneComponent is again row 8, now with 0x02, so moving a dependency from one group
// to the other changes only the namespace written in the class's list.
ASSET_DEPENDENCY_ROW_NAMES(ASSET_DEPENDENCY_LOAD_LATER)
#undef ASSET_DEPENDENCY_LOAD_LATER
}  // namespace LoadLater
