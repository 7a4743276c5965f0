#pragma once
// The video panel: in toggled mode its marker shows the screen and starts the video and its
// sound, then hides and stops them, in turn; in always-on mode the video runs from the start of
// play and the marker is hidden.

#include "Engine/BillboardComponent.h"
#include "Engine/StaticMeshComponent.h"
#include "MediaAssets/MediaPlayer.h"
#include "MediaAssets/MediaSoundComponent.h"
#include "MediaAssets/MediaSource.h"
#include "Shared/Runtime/ConvertedClass.h"
#include "asset_data/Interazioni/InteractionActor.h"

// The events, bound ones in binding order: kind, handler[, component, event].
#define VIDEOPOPUP_EVENTS(X)                                                                         \
  X(EngineEvent, ReceiveBeginPlay)                                                                   \
  X(ComponentClick,                                                                                  \
    BndEvt__Segnaletica_K2Node_ComponentBoundEvent_0_ComponentOnClickedSignature__DelegateSignature, \
    segnaletica, OnClicked)

class videopopup_C : public AActor {
  INTERACTION_CLASS_BODY(videopopup_C)

  VIDEOPOPUP_EVENTS(DECLARE_BOUND_EVENT)

  UMediaSoundComponent* audio = nullptr;
  UStaticMeshComponent* pannello = nullptr;
  UStaticMeshComponent* segnaletica = nullptr;
  UBillboardComponent* Root = nullptr;
  UMediaPlayer* video_player = nullptr;
  UFileMediaSource* video_source = nullptr;
  // "Attivo Sempre?": always-on mode.
  bool Attivo_Sempre = false;
  INTERACTION_CLICK_MEMBERS
};
