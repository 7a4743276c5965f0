/*
 * Starts a video on a fixed screen as soon as play begins. There is no click handler and no
 * flip-flop, so control passes once through the start event: the player is handed to the sound
 * component, then playback is requested. Player and source are settings of the placed actor.
 */
#include "asset_data/Interazioni/videotv/videotv.h"

#include "asset_data/Interazioni/InteractionActor.h"

using namespace InteractionFrame;

namespace {
constexpr EComponentMobility Static = EComponentMobility::Static;
}  // namespace

INTERACTION_CLASS_ROWS(videotv_C) {
  static constexpr const char* PackagePath = "/Game/asset_data/Interazioni/videotv/videotv";
  static constexpr bool bInteractionTag = false;
  static constexpr ReflectedFunction<ThisClass> Functions[] = {VIDEOTV_EVENTS(BOUND_EVENT_RECORD)};
  static constexpr std::array Variables = {
      CONVERTED_OBJECT_VARIABLE(Component, audio, UMediaSoundComponent),
      CONVERTED_NAMED_OBJECT_VARIABLE("pannello led", Component, pannello_led,
                                      UStaticMeshComponent),
      CONVERTED_OBJECT_VARIABLE(Component, Root, UBillboardComponent),
      CONVERTED_OBJECT_VARIABLE(Setting, video_player, UMediaPlayer),
      CONVERTED_OBJECT_VARIABLE(Setting, video_source, UFileMediaSource),
  };
  // The screen's emissive lighting of baked light is no state of this engine.
  static constexpr FComponentRow Components[] = {
      [] {
        // The root is made Static because the screen is: Unreal does not allow a Static component
        // to be attached to a parent that can move.
        FComponentRow Row = RootRow("Root", STRUCT_OFFSET(ThisClass, Root));
        Row.Mobility = Static;
        return Row;
      }(),
      {.Name = "pannello led",
       .Kind = EComponentKind::StaticMesh,
       .Member = STRUCT_OFFSET(ThisClass, pannello_led),
       .Mesh = 0,
       .Material = 1,
       .CollisionProfile = "BlockAll",
       .bCastShadow = false,
       .Mobility = Static},
      PlainRow("audio", EComponentKind::MediaSound, STRUCT_OFFSET(ThisClass, audio)),
  };
  // The screen's row refers to these by position, Mesh 0 and Material 1, so the order has to be
  // kept.
  static constexpr CompactDependencyRow UsedAssets[] = {LoadLater::Plane,
                                                        LoadLater::BasicShapeMaterial};
  static constexpr CompactDependencyRow OwnDependencies[] = {
      LoadBefore::BillboardComponent,
      LoadLater::S_Actor,
      LoadBefore::StaticMeshComponent,
      LoadBefore::MediaSoundComponent,
      LoadLater::Master,
      LoadBefore::SceneComponent,
      LoadBefore::MediaPlayer,
      LoadLater::SynthComponent,
      LoadBefore::FileMediaSource,
      LoadBefore::Actor,
      LoadBefore::PointerToUberGraphFrame,
  };
};
DEFINE_INTERACTION_CLASS(videotv_C)

void videotv_C::ReceiveBeginPlay() {
  // Comes before StartVideo so that the sound component already has its player when playback is
  // requested.
  if (IsValid(audio)) audio->SetMediaPlayer(video_player);
  StartVideo(audio, video_player, video_source);
}
