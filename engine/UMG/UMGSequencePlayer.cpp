/*
 * Plays the tracks of a widget animation on the objects that its bindings resolve to. Playback is
 * counted in ticks travelled, which PositionAfter folds into a position on the time line; Evaluate
 * takes that position through bindings and tracks down to a property write. Before a track first
 * writes to an object, the old value is saved, so that Finish can put it back. Players sit in one
 * shared list of weak pointers: Play adds to it, and TickWidgetAnimations advances and prunes it.
 * InitSequencePlayer has to come before Play, which otherwise only warns.
 */
#include "UMG/UMGSequencePlayer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <type_traits>

#include "Core/Log.h"
#include "CoreUObject/Property.h"
#include "MovieScene/MovieSceneTracks.h"
#include "UMG/UserWidget.h"
#include "UMG/WidgetAnimation.h"
#include "UMG/WidgetSwitcher.h"

IMPLEMENT_ENGINE_CLASS(UUMGSequencePlayer, "/Script/UMG", "UMGSequencePlayer", CLASS_None, nullptr)

namespace {
// The clock's single-precision steps do not add up to whole ticks exactly: a position within
// half a tick of the end is the end.
constexpr double EndTolerance = 0.5;

// Reads and writes one animatable property of an object.
template <typename T>
struct TPropertyAccess {
  // Both functions take the object as an argument, so a kept setter can be used later on an object
  // that is looked up again by then.
  std::function<T(UObject&)> Get;
  std::function<void(UObject&, const T&)> Set;
};

// Properties that go through their object's own accessors, by value type.
template <typename T>
struct TNativeProperty {
  const char* Name;
  // StaticClass is called when a property is looked up, not when the tables below are initialised.
  UClass* (*Class)();
  T (*Get)(UObject&);
  void (*Set)(UObject&, const T&);
};

const TNativeProperty<float> NativeFloatProperties[] = {
    {"RenderOpacity", &UWidget::StaticClass,
     [](UObject& Object) { return static_cast<UWidget&>(Object).GetRenderOpacity(); },
     [](UObject& Object, const float& Value) {
       static_cast<UWidget&>(Object).SetRenderOpacity(Value);
     }},
};
const TNativeProperty<int32> NativeIntegerProperties[] = {
    {"ActiveWidgetIndex", &UWidgetSwitcher::StaticClass,
     [](UObject& Object) { return static_cast<UWidgetSwitcher&>(Object).GetActiveWidgetIndex(); },
     [](UObject& Object, const int32& Value) {
       static_cast<UWidgetSwitcher&>(Object).SetActiveWidgetIndex(Value);
     }},
};
const TNativeProperty<FWidgetTransform> NativeTransformProperties[] = {
    {"RenderTransform", &UWidget::StaticClass,
     [](UObject& Object) { return static_cast<UWidget&>(Object).RenderTransform; },
     [](UObject& Object, const FWidgetTransform& Value) {
       static_cast<UWidget&>(Object).SetRenderTransform(Value);
     }},
};

// The native property of the table, else a reflected property of that name and type.
template <typename T, typename TReflected, size_t N>
std::optional<TPropertyAccess<T>> FindPropertyAccess(const TNativeProperty<T> (&Table)[N],
                                                     UObject& Target, FName Name) {
  // The table is searched first, so RenderOpacity of a widget goes through SetRenderOpacity even
  // where a reflected float has the same name. If the target is not of the entry's class, the
  // search goes on to the reflected properties.
  for (const TNativeProperty<T>& Entry : Table) {
    if (FName(Entry.Name) == Name && Target.IsA(Entry.Class())) {
      return TPropertyAccess<T>{Entry.Get, Entry.Set};
    }
  }
  // Transforms pass void for TReflected: for them only the table counts, and this branch is not
  // compiled.
  if constexpr (!std::is_void_v<TReflected>) {
    if (const TReflected* Property = FindFProperty<TReflected>(Target.GetClass(), Name)) {
      return TPropertyAccess<T>{
          [Property](UObject& Object) {
            return *static_cast<const T*>(Property->ContainerPtrToValuePtr(&Object));
          },
          [Property](UObject& Object, const T& Value) {
            *static_cast<T*>(Property->ContainerPtrToValuePtr(&Object)) = Value;
            // A widget's reflected value may be one that layout reads.
            if (const auto* Visual = Cast<UVisual>(&Object)) Visual->InvalidateLayout();
          }};
    }
  }
  return std::nullopt;
}

// Overwrites the parts of the transform that the track animates.
FWidgetTransform ApplyTransformValues(FWidgetTransform Transform,
                                      const FMovieScene2DTransformValues& Values) {
  // Parts and Animated are paired by index, so the two lists must keep the same order. The
  // pointers lead into the by-value parameter; the caller's transform is not touched.
  float* const Parts[] = {&Transform.Translation.X, &Transform.Translation.Y, &Transform.Angle,
                          &Transform.Scale.X,       &Transform.Scale.Y,       &Transform.Shear.X,
                          &Transform.Shear.Y};
  const std::optional<float>* const Animated[] = {
      &Values.Translation[0], &Values.Translation[1], &Values.Rotation, &Values.Scale[0],
      &Values.Scale[1],       &Values.Shear[0],       &Values.Shear[1]};
  for (size_t Index = 0; Index < std::size(Parts); ++Index) {
    // A channel without a value leaves its part alone: with only Translation[0] set to 5, X
    // becomes 5 while Y, angle, scale and shear stay as they were.
    if (Animated[Index]->has_value()) *Parts[Index] = **Animated[Index];
  }
  return Transform;
}

std::string DescribeTarget(UObject& Target) {
  return Target.GetName() + " (" + (Target.GetClass() ? Target.GetClass()->GetName() : "?") + ")";
}
}  // namespace

UWidgetAnimation* UUMGSequencePlayer::GetAnimation() const {
  return Animation.Get();
}
UUserWidget* UUMGSequencePlayer::GetUserWidget() const {
  return UserWidget.Get();
}

void UUMGSequencePlayer::InitSequencePlayer(UWidgetAnimation& InAnimation,
                                            UUserWidget& InUserWidget) {
  // Both are held weakly: the player keeps neither alive, and Tick abandons the playback once one
  // of them is gone.
  Animation = &InAnimation;
  UserWidget = &InUserWidget;
}

void UUMGSequencePlayer::Play(float StartAtTime, int32 NumLoopsToPlay,
                              EUMGSequencePlayMode InPlayMode, float InPlaybackSpeed) {
  UWidgetAnimation* Anim = GetAnimation();
  if (!IsValid(Anim) || !IsValid(GetUserWidget())) {
    UE_LOG("LogUMG", ELogVerbosity::Warning,
           "{}: cannot play without an animation and a user widget", GetName());
    return;
  }
  // These defaults stand when there is no movie scene or no bounded range. The length is then 0,
  // and the first tick ends the playback.
  FirstTick = LastTick = 0;
  TicksPerSecond = 60000;
  if (const UMovieScene* MovieScene = Anim->GetMovieScene(); !IsValid(MovieScene)) {
    UE_LOG("LogUMG", ELogVerbosity::Warning, "Animation {} has no movie scene", Anim->GetName());
  } else {
    int32 First = 0, Last = 0;
    if (GetDiscreteRangeEnds(MovieScene->GetPlaybackRange(), First, Last)) {
      FirstTick = First;
      LastTick = Last;
    } else {
      UE_LOG("LogUMG", ELogVerbosity::Warning,
             "Animation {} has no bounded playback range; it plays no time", Anim->GetName());
    }
    if (const double Rate = MovieScene->GetTickResolution().AsDecimal(); Rate > 0) {
      TicksPerSecond = Rate;
    } else {
      UE_LOG("LogUMG", ELogVerbosity::Warning,
             "Animation {} has an invalid tick resolution; using 60000 per second",
             Anim->GetName());
    }
  }
  // The negated comparison also catches NaN, for which every comparison is false; a plain test for
  // less than 0 would let it through.
  if (!(InPlaybackSpeed >= 0)) {
    UE_LOG("LogUMG", ELogVerbosity::Warning,
           "Animation {}: playback speed {} is not allowed; using 0", Anim->GetName(),
           InPlaybackSpeed);
    InPlaybackSpeed = 0;
  }
  PlayMode = InPlayMode;
  PlaybackSpeed = InPlaybackSpeed;
  // Counted in 64 bits because doubling the loops can exceed int32; the result is capped below. 3
  // loops are 3 legs, or 6 in ping-pong, and a negative count becomes 0, which plays without end.
  const int64 Legs =
      int64(std::max(NumLoopsToPlay, 0)) * (PlayMode == EUMGSequencePlayMode::PingPong ? 2 : 1);
  LegsToPlay = int32(std::min<int64>(Legs, std::numeric_limits<int32>::max()));

  const double Length = LastTick - FirstTick;
  const double StartTicks = double(StartAtTime) * TicksPerSecond;
  // The start is kept within the first leg. For a range of 0 to 60000 at 60000 ticks per second, a
  // start of 0.25 s is 15000 ticks travelled: tick 15000 forwards, 45000 in reverse. A start of 2
  // s is cut to 60000, and a negative one counts as 0.
  TravelledTicks = StartTicks > 0 ? std::min(StartTicks, Length) : 0.0;
  CurrentTick = PlayMode == EUMGSequencePlayMode::Reverse ? LastTick - TravelledTicks
                                                          : FirstTick + TravelledTicks;
  // PreAnimatedValues is left as it is here. When a running playback is restarted, a later restore
  // therefore goes back to the values from before the first start, not to half-animated ones.
  PlayerStatus = EMovieScenePlayerStatus::Playing;

  auto& Players = WidgetAnimationPlayerList();
  const TWeakObjectPtr<UUMGSequencePlayer> Self(this);
  // A restarted player may still be listed; a second entry would advance it twice per frame.
  if (std::find(Players.begin(), Players.end(), Self) == Players.end()) Players.push_back(Self);
  Evaluate(CurrentTick);
}

// Splits the distance into whole legs and the rest. With a range of 0 to 100, 130 travelled is leg
// 1 and phase 30: tick 30 forwards, 70 in reverse, and 70 in ping-pong, whose odd legs run
// backwards. Exactly 100 already belongs to leg 1, so forward playback is back at tick 0 there.
double UUMGSequencePlayer::PositionAfter(double Travelled) const {
  const double Length = LastTick - FirstTick;
  // Guards the division below against an empty range.
  if (Length <= 0) return FirstTick;
  const double Leg = std::floor(Travelled / Length);
  const double Phase = Travelled - Leg * Length;
  const bool bBackwards = PlayMode == EUMGSequencePlayMode::Reverse ||
                          (PlayMode == EUMGSequencePlayMode::PingPong && std::fmod(Leg, 2.0) != 0);
  return bBackwards ? LastTick - Phase : FirstTick + Phase;
}

void UUMGSequencePlayer::Tick(float DeltaSeconds) {
  if (!IsPlaying()) return;
  // With the widget or the animation gone there is nothing left to evaluate, so playback ends
  // without restoring or notifying.
  if (!IsValid(GetUserWidget()) || !IsValid(GetAnimation())) {
    Abandon();
    return;
  }
  // The total distance is accumulated rather than the position, so what overshoots one leg carries
  // over into the next. A delta of 0 or less moves nothing, but the position is still evaluated.
  if (DeltaSeconds > 0) TravelledTicks += double(DeltaSeconds) * PlaybackSpeed * TicksPerSecond;
  const double Length = LastTick - FirstTick;
  // A playback of no length cannot loop: it ends at once.
  const bool bHasEnd = LegsToPlay > 0 || Length <= 0;
  // Tested before PositionAfter, which would fold the end into the start of another leg. One leg
  // of 60000 ticks ends from 59999.5 on.
  if (bHasEnd && TravelledTicks >= double(LegsToPlay) * Length - EndTolerance) {
    // Reverse runs down to the first tick, and each ping-pong loop comes back to it; forward
    // playback alone ends on the last.
    CurrentTick = PlayMode == EUMGSequencePlayMode::Forward ? LastTick : FirstTick;
    // Writes the exact end values before Finish, so they are what stays when the completion mode
    // does not restore.
    Evaluate(CurrentTick);
    Finish();
    return;
  }
  CurrentTick = PositionAfter(TravelledTicks);
  Evaluate(CurrentTick);
}

void UUMGSequencePlayer::Stop() {
  // The test keeps a player that has already ended from notifying its listeners a second time.
  if (IsPlaying()) Finish();
}

// The saved values are dropped without being put back, so objects keep what the tracks last wrote.
// Listeners stay registered, and the list entry is left for the next pruning.
void UUMGSequencePlayer::Abandon() {
  PlayerStatus = EMovieScenePlayerStatus::Stopped;
  PreAnimatedValues.clear();
}

float UUMGSequencePlayer::GetCurrentTime() const {
  // Play accepts only a rate above 0 and otherwise uses 60000, so this never divides by zero.
  return float(CurrentTick / TicksPerSecond);
}

void UUMGSequencePlayer::Finish() {
  // Set before the callbacks run: they see a stopped player, and one that calls Play again is not
  // overruled afterwards.
  PlayerStatus = EMovieScenePlayerStatus::Stopped;
  const UWidgetAnimation* Anim = GetAnimation();
  if (Anim && Anim->DefaultCompletionMode == EMovieSceneCompletionMode::RestoreState) {
    // Goes backwards so that the oldest saved value is written last. If track A saved 1 and wrote
    // 0.5, and track B then saved that 0.5 for the same property, restoring B and then A ends at
    // 1.
    for (auto It = PreAnimatedValues.rbegin(); It != PreAnimatedValues.rend(); ++It) {
      if (UObject* Object = It->Object.Get(); IsValid(Object)) It->Restore(*Object);
    }
  }
  // Emptied before the callbacks, since a playback started by one of them saves values of its own.
  PreAnimatedValues.clear();
  // A callback may play this player again or add listeners: call the ones present now.
  const TArray<FListener> Current = Listeners;
  for (const FListener& Listener : Current) {
    // The owner is checked right before each call, because an earlier callback may have destroyed
    // it. Removing a listener from within a callback does not affect this round, which walks the
    // copy.
    if (Listener.bHasOwner && !IsValid(Listener.Owner.Get())) continue;
    Listener.Callback(*this);
  }
}

void UUMGSequencePlayer::AddOnFinished(UObject* Owner, FOnFinished Callback) {
  // The flag tells a listener added without an owner from one whose owner has gone; the weak
  // pointer alone gives null for both.
  Listeners.push_back({FWeakObjectPtr(Owner), Owner != nullptr, std::move(Callback)});
}

void UUMGSequencePlayer::RemoveOnFinished(UObject* Owner) {
  std::erase_if(Listeners, [&](const FListener& Listener) {
    // A null Owner leaves listeners without an owner in place, but matches those whose owner no
    // longer resolves.
    return Listener.bHasOwner && Listener.Owner.Get() == Owner;
  });
}

void UUMGSequencePlayer::Evaluate(double TimeInTicks) {
  UWidgetAnimation* Anim = GetAnimation();
  UUserWidget* Widget = GetUserWidget();
  if (!IsValid(Anim) || !IsValid(Widget)) return;
  const UMovieScene* MovieScene = Anim->GetMovieScene();
  if (!IsValid(MovieScene)) return;
  for (const FWidgetAnimationBinding& Binding : Anim->AnimationBindings) {
    // Looked up anew for each evaluation; no pointer to the target is kept from one frame to the
    // next.
    UObject* Target = Binding.FindRuntimeObject(*Widget);
    if (!IsValid(Target)) continue;  // an unresolved binding animates nothing
    // The guid joins the two halves: the animation's binding gives the object, the movie scene's
    // binding the tracks for it.
    const FMovieSceneBinding* SceneBinding = MovieScene->FindBinding(Binding.AnimationGuid);
    if (!SceneBinding) continue;
    for (const UMovieSceneTrack* Track : SceneBinding->Tracks) {
      if (IsValid(Track)) ApplyTrack(*Track, *Target, TimeInTicks);
    }
  }
}

void UUMGSequencePlayer::ApplyTrack(const UMovieSceneTrack& Track, UObject& Target,
                                    double TimeInTicks) {
  const auto* PropertyTrack = Cast<UMovieScenePropertyTrack>(&Track);
  if (!PropertyTrack) {
    WarnOnce(Track, Target, "is not a property track");
    return;
  }
  const FName Property = PropertyTrack->PropertyName;
  // The look-up below searches the target's own class by PropertyName alone, so a path leading
  // into a member would miss its property or hit another of the same name.
  if (PropertyTrack->PropertyPath.find('.') != std::string::npos) {
    WarnOnce(Track, Target, "animates a nested property path");
    return;
  }
  if (const auto* FloatTrack = Cast<UMovieSceneFloatTrack>(&Track)) {
    const std::optional<float> Value = FloatTrack->Evaluate(TimeInTicks);
    // Having no value at this time is no error: the property keeps what it holds, and nothing is
    // saved or warned about. The other track types do the same.
    if (!Value) return;
    if (auto Access =
            FindPropertyAccess<float, FFloatProperty>(NativeFloatProperties, Target, Property)) {
      WriteValue(Track, Target, *Access, *Value);
    } else {
      WarnOnce(Track, Target, "names no float property of its object");
    }
  } else if (const auto* IntegerTrack = Cast<UMovieSceneIntegerTrack>(&Track)) {
    const std::optional<int32> Value = IntegerTrack->Evaluate(TimeInTicks);
    if (!Value) return;
    if (auto Access =
            FindPropertyAccess<int32, FIntProperty>(NativeIntegerProperties, Target, Property)) {
      WriteValue(Track, Target, *Access, *Value);
    } else {
      WarnOnce(Track, Target, "names no integer property of its object");
    }
  } else if (const auto* TransformTrack = Cast<UMovieScene2DTransformTrack>(&Track)) {
    const std::optional<FMovieScene2DTransformValues> Values =
        TransformTrack->Evaluate(TimeInTicks);
    if (!Values) return;
    if (auto Access = FindPropertyAccess<FWidgetTransform, void>(NativeTransformProperties, Target,
                                                                 Property)) {
      // The target's present transform is the base, so the parts that this track leaves out
      // survive the write.
      WriteValue(Track, Target, *Access, ApplyTransformValues(Access->Get(Target), *Values));
    } else {
      WarnOnce(Track, Target, "names no 2D transform property of its object");
    }
  } else {
    WarnOnce(Track, Target, "is of a track type that widget animations do not play");
  }
}

template <typename TValue, typename TAccess>
void UUMGSequencePlayer::WriteValue(const UMovieSceneTrack& Track, UObject& Target,
                                    const TAccess& Access, const TValue& Value) {
  // One value is saved for each pair of track and target, before the first write. Saving again on
  // a later frame would record an animated value as the original.
  const bool bSaved = std::any_of(PreAnimatedValues.begin(), PreAnimatedValues.end(),
                                  [&](const FPreAnimatedValue& Saved) {
                                    return Saved.Track == &Track && Saved.Object.Get() == &Target;
                                  });
  if (!bSaved) {
    // The value is read while the capture is built, ahead of the write below. The object is held
    // weakly and handed in by Finish, so a restore is skipped if it has gone.
    PreAnimatedValues.push_back({FWeakObjectPtr(&Target), &Track,
                                 [Set = Access.Set, Original = Access.Get(Target)](
                                     UObject& Object) { Set(Object, Original); }});
  }
  Access.Set(Target, Value);
}

void UUMGSequencePlayer::WarnOnce(const UMovieSceneTrack& Track, UObject& Target,
                                  const char* Problem) {
  // Evaluation runs every frame, so without this a skipped track would fill the log. The list
  // outlives a restart, and a second, different problem of the same track is not reported either.
  // The stored pointers are only compared, never followed.
  if (std::find(WarnedTracks.begin(), WarnedTracks.end(), &Track) != WarnedTracks.end()) return;
  WarnedTracks.push_back(&Track);
  const UWidgetAnimation* Anim = GetAnimation();
  UE_LOG("LogUMG", ELogVerbosity::Warning, "Animation {}: track {} on {} {}; it is skipped",
         Anim ? Anim->GetName() : std::string("?"), Track.GetName(), DescribeTarget(Target),
         Problem);
}

UUMGSequencePlayer* PlayWidgetAnimation(UUserWidget* Widget, UWidgetAnimation* Animation,
                                        float StartAtTime, int32 NumLoopsToPlay,
                                        EUMGSequencePlayMode PlayMode, float PlaybackSpeed) {
  if (!IsValid(Widget)) {
    UE_LOG("LogUMG", ELogVerbosity::Warning, "PlayAnimation: no widget to play {} on",
           Animation ? Animation->GetName() : std::string("an animation"));
    return nullptr;
  }
  if (!IsValid(Animation)) {
    UE_LOG("LogUMG", ELogVerbosity::Warning, "PlayAnimation: no animation to play on {}",
           Widget->GetName());
    return nullptr;
  }
  UUMGSequencePlayer* Player = nullptr;
  // Finds only players still on the list. One that has finished but is not yet pruned is reused
  // together with its listeners; after pruning, a new player is made.
  for (const auto& Weak : WidgetAnimationPlayerList()) {
    UUMGSequencePlayer* Candidate = Weak.Get();
    if (IsValid(Candidate) && Candidate->GetUserWidget() == Widget &&
        Candidate->GetAnimation() == Animation) {
      Player = Candidate;
      break;
    }
  }
  if (!Player) {
    // The widget is the outer of the player. The list refers to it weakly, and
    // UUserWidget::ReportNativeReferences reports it to the collector while it plays.
    Player = NewObject<UUMGSequencePlayer>(Widget);
    if (!Player) return nullptr;
    Player->InitSequencePlayer(*Animation, *Widget);
  }
  Player->Play(StartAtTime, NumLoopsToPlay, PlayMode, PlaybackSpeed);
  return Player;
}

void TickWidgetAnimations(float DeltaSeconds) {
  // Callbacks may start or stop players while the list is ticked: tick a copy.
  const TArray<TWeakObjectPtr<UUMGSequencePlayer>> Players = WidgetAnimationPlayerList();
  for (const auto& Weak : Players) {
    // A player started by a callback in this loop is not in the copy, so unless it was listed
    // already it first advances on the next frame.
    if (UUMGSequencePlayer* Player = Weak.Get(); IsValid(Player)) Player->Tick(DeltaSeconds);
  }
  // Pruned after the ticks, so a player that its own finished callback has started again counts as
  // playing and stays.
  std::erase_if(WidgetAnimationPlayerList(), [](const TWeakObjectPtr<UUMGSequencePlayer>& Weak) {
    const UUMGSequencePlayer* Player = Weak.Get();
    return !IsValid(Player) || !Player->IsPlaying() || !IsValid(Player->GetUserWidget());
  });
}

void StopAllWidgetAnimations() {
  const TArray<TWeakObjectPtr<UUMGSequencePlayer>> Players = std::move(WidgetAnimationPlayerList());
  // Leaves the list empty whatever state the move left it in.
  WidgetAnimationPlayerList().clear();
  for (const auto& Weak : Players) {
    // Abandon changes only the player's own fields, so it works even when the widget or the
    // animation has already gone.
    if (UUMGSequencePlayer* Player = Weak.Get()) Player->Abandon();
  }
}

TArray<UUMGSequencePlayer*> GetActiveWidgetAnimationPlayers() {
  TArray<UUMGSequencePlayer*> Result;
  for (const auto& Weak : WidgetAnimationPlayerList()) {
    // The list may still hold players that ended since the last pruning; these are left out here.
    if (UUMGSequencePlayer* Player = Weak.Get(); IsValid(Player) && Player->IsPlaying()) {
      Result.push_back(Player);
    }
  }
  return Result;
}
