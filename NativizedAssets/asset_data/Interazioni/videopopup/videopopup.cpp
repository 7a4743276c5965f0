/*
 * Runs a video screen in one of two modes, chosen by a setting read at start of play. In toggled
 * mode the screen is hidden first and clicks open and close it in turn; in always-on mode the
 * marker is hidden and playback starts at once. Both modes start the video through the same helper
 * with the same sound component, player and source.
 */
#include "asset_data/Interazioni/videopopup/videopopup.h"

#include "asset_data/Interazioni/InteractionActor.h"

using namespace InteractionFrame;

INTERACTION_CLASS_ROWS(videopopup_C) {
  static constexpr const char* PackagePath = "/Game/asset_data/Interazioni/videopopup/videopopup";
  static constexpr ReflectedFunction<ThisClass> Functions[] = {
      VIDEOPOPUP_EVENTS(BOUND_EVENT_RECORD)};
  static constexpr std::array Variables = {
      CONVERTED_OBJECT_VARIABLE(Component, audio, UMediaSoundComponent),
      CONVERTED_OBJECT_VARIABLE(Component, pannello, UStaticMeshComponent),
      CONVERTED_OBJECT_VARIABLE(Component, segnaletica, UStaticMeshComponent),
      CONVERTED_OBJECT_VARIABLE(Component, Root, UBillboardComponent),
      CONVERTED_OBJECT_VARIABLE(Setting, video_player, UMediaPlayer),
      CONVERTED_OBJECT_VARIABLE(Setting, video_source, UFileMediaSource),
      CONVERTED_BOOL_VARIABLE("Attivo Sempre?", Setting, Attivo_Sempre),
      INTERACTION_CLICK_VARIABLES,
  };
  static constexpr FComponentRow Components[] = {
      RootRow("Root", STRUCT_OFFSET(ThisClass, Root)),
      [] {
        FComponentRow Row = MarkerRow("segnaletica", STRUCT_OFFSET(ThisClass, segnaletica));
        // The one change to the standard marker row: this marker casts a shadow.
        Row.bCastShadow = true;
        return Row;
      }(),
      {.Name = "pannello",
       .Kind = EComponentKind::StaticMesh,
       .Member = STRUCT_OFFSET(ThisClass, pannello),
       .Mesh = 0,
       .Material = 2,
       .bCastShadow = false},
      PlainRow("audio", EComponentKind::MediaSound, STRUCT_OFFSET(ThisClass, audio)),
  };
  static constexpr FBindingRow Bindings[] = {VIDEOPOPUP_EVENTS(BOUND_EVENT_BINDING)};
  // Order matters: the screen's row gives Mesh 0 and Material 2, which correspond to Plane and
  // BasicShapeMaterial here.
  static constexpr CompactDependencyRow UsedAssets[] = {
      LoadLater::Plane, LoadLater::videopopup_materiale, LoadLater::BasicShapeMaterial};
  static constexpr CompactDependencyRow OwnDependencies[] = {
      LoadBefore::BillboardComponent,
      LoadLater::S_Actor,
      LoadBefore::StaticMeshComponent,
      LoadBefore::MediaSoundComponent,
      LoadLater::Master,
      LoadBefore::SceneComponent,
      LoadBefore::PrimitiveComponent,
      LoadBefore::Key,
      LoadLater::SynthComponent,
      LoadBefore::MediaPlayer,
      LoadBefore::FileMediaSource,
      LoadLater::KismetMathLibrary,
      LoadBefore::Actor,
      LoadBefore::PointerToUberGraphFrame,
  };
};
DEFINE_INTERACTION_CLASS(videopopup_C)

void videopopup_C::ReceiveBeginPlay() {
  // Toggled mode ends here with the screen hidden and no video started, which is the state the
  // first click expects.
  if (!Attivo_Sempre) {
    if (IsValid(pannello)) pannello->SetVisibility(false, false);
    return;
  }
  // Only the marker is hidden; the screen keeps the visibility it was created with.
  if (IsValid(segnaletica)) segnaletica->SetVisibility(false, false);
  StartVideo(audio, video_player, video_source);
}

void videopopup_C::
    BndEvt__Segnaletica_K2Node_ComponentBoundEvent_0_ComponentOnClickedSignature__DelegateSignature(
        UPrimitiveComponent* TouchedComponent, FKey ButtonPressed) {
  K2Node_ComponentBoundEvent_TouchedComponent = TouchedComponent;
  K2Node_ComponentBoundEvent_ButtonPressed = ButtonPressed;
  // The first click gives true and opens the screen, the second gives false and closes it.
  if (FlipFlop(Temp_bool_Variable)) {
    if (IsValid(pannello)) pannello->SetVisibility(true, false);
    StartVideo(audio, video_player, video_source);
    return;
  }
  // Screen and sound are checked separately, so a missing one does not keep the other from being
  // handled.
  if (IsValid(pannello)) pannello->SetVisibility(false, false);
  if (IsValid(audio)) audio->Stop();
}
