#pragma once
// UWidgetAnimationPlayCallbackProxy: plays a widget animation for a caller that waits for its
// end through the proxy's `Finished` event.

#include "CoreUObject/ScriptDelegates.h"
#include "UMG/UMGSequencePlayer.h"

class UWidgetAnimationPlayCallbackProxy : public UObject {
  DECLARE_ENGINE_CLASS(UWidgetAnimationPlayCallbackProxy, UObject)
 public:
  // Plays the animation on the widget and returns a new proxy whose Finished fires once, when
  // that playback ends; Result is the sequence player. With no widget or no animation the proxy
  // is returned all the same, Result is null, nothing plays and Finished never fires.
  static UWidgetAnimationPlayCallbackProxy* CreatePlayAnimationProxyObject(
      UUMGSequencePlayer*& Result, UUserWidget* Widget, UWidgetAnimation* InAnimation,
      float StartAtTime, int32 NumLoopsToPlay, EUMGSequencePlayMode PlayMode, float PlaybackSpeed);

  // Reflected as the multicast delegate property "Finished".
  FMulticastScriptDelegate Finished;

 private:
  void OnFinished(UUMGSequencePlayer& Player);
  bool bFinishedBroadcast = false;
};
