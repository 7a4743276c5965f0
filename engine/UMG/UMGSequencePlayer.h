#pragma once
// UUMGSequencePlayer: plays one widget animation on one user widget on the game clock, and the
// module-level list of playing players that the game loop ticks.

#include <functional>

#include "CoreUObject/Class.h"

class UUserWidget;
class UWidgetAnimation;
class UMovieSceneTrack;

enum class EUMGSequencePlayMode : uint8 {
  Forward = 0,
  Reverse = 1,
  PingPong = 2,  // forward then back; one loop is both ways
};

enum class EMovieScenePlayerStatus : uint8 { Stopped = 0, Playing = 1 };

class UUMGSequencePlayer : public UObject {
  DECLARE_ENGINE_CLASS(UUMGSequencePlayer, UObject)
 public:
  void InitSequencePlayer(UWidgetAnimation& InAnimation, UUserWidget& InUserWidget);
  // Starts (or restarts) playback StartAtTime seconds into the animation (from its end when
  // playing in reverse) and evaluates that position at once. NumLoopsToPlay 0 loops until
  // stopped. Also puts the player on the list that TickWidgetAnimations ticks.
  void Play(float StartAtTime, int32 NumLoopsToPlay, EUMGSequencePlayMode PlayMode,
            float PlaybackSpeed);
  // Advances playback; at the end it evaluates the end position, applies the completion mode
  // and sends the finished notification, once.
  void Tick(float DeltaSeconds);
  // Ends a playback where it is, as reaching the end does (completion mode, notification).
  void Stop();

  bool IsPlaying() const { return PlayerStatus == EMovieScenePlayerStatus::Playing; }
  EMovieScenePlayerStatus GetPlaybackStatus() const { return PlayerStatus; }
  // The position on the movie scene's time line, in seconds.
  float GetCurrentTime() const;
  UWidgetAnimation* GetAnimation() const;
  UUserWidget* GetUserWidget() const;

  // Callback at the end of every playback; it is skipped once Owner (when given) is gone.
  using FOnFinished = std::function<void(UUMGSequencePlayer&)>;
  void AddOnFinished(UObject* Owner, FOnFinished Callback);
  void RemoveOnFinished(UObject* Owner);

  // Ends playback with neither the completion mode nor the notification (the widget or the
  // world is going away).
  void Abandon();

 private:
  struct FListener {
    FWeakObjectPtr Owner;
    bool bHasOwner = false;
    FOnFinished Callback;
  };
  // How to put back one value that a track changed, for RestoreState.
  struct FPreAnimatedValue {
    FWeakObjectPtr Object;
    const UMovieSceneTrack* Track = nullptr;
    std::function<void(UObject&)> Restore;
  };

  double PositionAfter(double Travelled) const;
  void Evaluate(double TimeInTicks);
  void ApplyTrack(const UMovieSceneTrack& Track, UObject& Target, double TimeInTicks);
  template <typename TValue, typename TAccess>
  void WriteValue(const UMovieSceneTrack& Track, UObject& Target, const TAccess& Access,
                  const TValue& Value);
  void WarnOnce(const UMovieSceneTrack& Track, UObject& Target, const char* Problem);
  void Finish();

  TWeakObjectPtr<UWidgetAnimation> Animation;
  TWeakObjectPtr<UUserWidget> UserWidget;
  EMovieScenePlayerStatus PlayerStatus = EMovieScenePlayerStatus::Stopped;
  EUMGSequencePlayMode PlayMode = EUMGSequencePlayMode::Forward;
  float PlaybackSpeed = 1;
  // First and last tick of the playback range, and ticks per second.
  double FirstTick = 0;
  double LastTick = 0;
  double TicksPerSecond = 60000;
  // Ticks travelled since the start of the first loop (each leg of a ping-pong counts).
  double TravelledTicks = 0;
  // Legs to play before the end: loops, or twice that in ping-pong; 0 without end.
  int32 LegsToPlay = 1;
  double CurrentTick = 0;
  TArray<FListener> Listeners;
  TArray<FPreAnimatedValue> PreAnimatedValues;
  TArray<const UMovieSceneTrack*> WarnedTracks;
};

// Starts the animation on the user widget and returns its player: the one already playing that
// animation on that widget (restarted), or a new one. Null, with a warning, when the widget or
// the animation is missing.
UUMGSequencePlayer* PlayWidgetAnimation(UUserWidget* Widget, UWidgetAnimation* Animation,
                                        float StartAtTime, int32 NumLoopsToPlay,
                                        EUMGSequencePlayMode PlayMode, float PlaybackSpeed);

// One frame of every playing player; players whose widget is gone are dropped, as are players
// that have finished.
void TickWidgetAnimations(float DeltaSeconds);
// Drops every player without notifications (for when the world goes).
void StopAllWidgetAnimations();
TArray<UUMGSequencePlayer*> GetActiveWidgetAnimationPlayers();
// The list of the players that TickWidgetAnimations ticks (engine state, Launch/EngineState.h).
TArray<TWeakObjectPtr<UUMGSequencePlayer>>& WidgetAnimationPlayerList();
