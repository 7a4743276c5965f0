/*
 * Starts an animation on a widget and turns the player's finish callback into one broadcast of a
 * reflected delegate. The proxy registers itself with the sequence player under its own address,
 * and the callback removes that registration before it broadcasts.
 */
#include "UMG/WidgetAnimationPlayCallbackProxy.h"

#include "UMG/UserWidget.h"

#include "CoreUObject/Package.h"
#include "CoreUObject/Property.h"

namespace {
// Exposes the member to reflection by its offset in the object, so the property and the C++ field
// are the same storage.
void RegisterProxyNatives(UClass* Class) {
  Class->AddProperty(
      new FMulticastDelegateProperty("Finished", CPF_BlueprintVisible,
                                     STRUCT_OFFSET(UWidgetAnimationPlayCallbackProxy, Finished)));
}
}  // namespace

IMPLEMENT_ENGINE_CLASS_WITH_NATIVES(UWidgetAnimationPlayCallbackProxy, "/Script/UMG",
                                    "WidgetAnimationPlayCallbackProxy", CLASS_None, nullptr,
                                    &RegisterProxyNatives)

UWidgetAnimationPlayCallbackProxy*
UWidgetAnimationPlayCallbackProxy::CreatePlayAnimationProxyObject(
    UUMGSequencePlayer*& Result, UUserWidget* Widget, UWidgetAnimation* InAnimation,
    float StartAtTime, int32 NumLoopsToPlay, EUMGSequencePlayMode PlayMode, float PlaybackSpeed) {
  // The proxy lives as long as the widget it plays on, and goes with it.
  UObject* Outer =
      Widget ? static_cast<UObject*>(Widget) : FindOrCreateTypePackage("/Engine/Transient");
  auto* Proxy = NewObject<UWidgetAnimationPlayCallbackProxy>(Outer);
  Result = PlayWidgetAnimation(Widget, InAnimation, StartAtTime, NumLoopsToPlay, PlayMode,
                               PlaybackSpeed);
  // Without a player there is nothing to wait for, so no callback is registered.
  if (Result && Proxy) {
    Result->AddOnFinished(Proxy,
                          [Proxy](UUMGSequencePlayer& Player) { Proxy->OnFinished(Player); });
  }
  return Proxy;
}

void UWidgetAnimationPlayCallbackProxy::OnFinished(UUMGSequencePlayer& Player) {
  // Uses the same key as AddOnFinished, so further loops or replays of this player no longer reach
  // the proxy.
  Player.RemoveOnFinished(this);
  if (bFinishedBroadcast) return;
  // Set before the broadcast, so a handler that leads back here cannot fire the event again.
  bFinishedBroadcast = true;
  Finished.ProcessMulticastDelegate(nullptr);
}
