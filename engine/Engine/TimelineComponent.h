#pragma once
// Timelines: a position that plays forward or backward over a set length; at each step every
// float track writes its curve's value into a member of the owning actor, the direction goes into
// another, and the update function is called by name; reaching either end stops the timeline and
// calls the finished function. An actor class keeps templates; each actor gets its components.

#include "Engine/ActorComponent.h"

class UCurveFloat;

// ETimelineDirection, as the direction member receives it (one byte).
enum class ETimelineDirection : uint8 { Forward = 0, Backward = 1 };

struct FTTFloatTrack {
  FName TrackName;
  UCurveFloat* CurveFloat = nullptr;
  // The member of the actor the track writes.
  FName PropertyName;
};

// What a class says of one timeline; its name ends in "_Template" and the actor's member (and
// component) carries the name without it.
class UTimelineTemplate : public UObject {
  DECLARE_ENGINE_CLASS(UTimelineTemplate, UObject)
 public:
  void ReportNativeReferences(FReferenceCollector& Collector) override;
  // "Timeline_0_Template" gives "Timeline_0".
  FName GetVariableName() const;

  float TimelineLength = 5.0f;
  bool bAutoPlay = false;
  bool bLoop = false;
  bool bIgnoreTimeDilation = false;
  TArray<FTTFloatTrack> FloatTracks;
  FName UpdateFunctionName;
  FName FinishedFunctionName;
  FName DirectionPropertyName;
};

class UTimelineComponent : public UActorComponent {
  DECLARE_ENGINE_CLASS(UTimelineComponent, UActorComponent)
 public:
  UTimelineComponent();

  // Plays forward from the current position.
  void Play();
  void PlayFromStart();
  // Plays backward from the current position.
  void Reverse();
  // Jumps to the end (one update with the end values) and plays backward.
  void ReverseFromEnd();
  void Stop() { bPlaying = false; }
  // Moves the position; with bFireEvents the tracks, direction and update run at once.
  void SetPlaybackPosition(float NewPosition, bool bFireEvents);
  bool IsPlaying() const { return bPlaying; }
  float GetPlaybackPosition() const { return Position; }
  float GetTimelineLength() const { return Length; }
  ETimelineDirection GetDirection() const { return Direction; }
  void TickComponent(float DeltaTime) override;

  // Takes the length, looping, tracks and functions of the template.
  void ApplyTemplate(const UTimelineTemplate& Template);

  float Length = 5.0f;
  float PlayRate = 1.0f;
  bool bLooping = false;
  TArray<FTTFloatTrack> FloatTracks;
  FName UpdateFunctionName;
  FName FinishedFunctionName;
  FName DirectionPropertyName;

 private:
  // Writes the track values and the direction into the owner, then calls the update function.
  void FireUpdate();
  void CallOwnerFunction(FName FunctionName);

  float Position = 0;
  bool bPlaying = false;
  ETimelineDirection Direction = ETimelineDirection::Forward;
};

// Creates the timeline components of the actor's class (and its super classes) from their
// templates, each stored in the actor's member of its name, and starts those that play by
// themselves.
void CreateTimelineComponents(class AActor* Actor);
