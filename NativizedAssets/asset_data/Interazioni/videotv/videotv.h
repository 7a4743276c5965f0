#pragma once
// The TV screen: plays its video with sound from the start of play; it has no marker and no tag,
// so nothing in the room switches it.

#include "Engine/BillboardComponent.h"
#include "Engine/StaticMeshComponent.h"
#include "MediaAssets/MediaPlayer.h"
#include "MediaAssets/MediaSoundComponent.h"
#include "MediaAssets/MediaSource.h"
#include "Shared/Runtime/ConvertedClass.h"
#include "asset_data/Interazioni/InteractionActor.h"

// The events, bound ones in binding order: kind, handler[, component, event].
#define VIDEOTV_EVENTS(X) X(EngineEvent, ReceiveBeginPlay)

class videotv_C : public AActor {
  INTERACTION_CLASS_BODY(videotv_C)

  VIDEOTV_EVENTS(DECLARE_BOUND_EVENT)

  UMediaSoundComponent* audio = nullptr;
  // "pannello led": the screen.
  UStaticMeshComponent* pannello_led = nullptr;
  UBillboardComponent* Root = nullptr;
  UMediaPlayer* video_player = nullptr;
  UFileMediaSource* video_source = nullptr;
};
