/*
 * Copies timeline templates kept by an actor's class into components on the actor, then plays
 * them. CreateTimelineComponents builds and fills each component; after that TickComponent moves
 * Position while bPlaying is set and passes it to FireUpdate, which writes into the owner's
 * members by name. Play and Reverse only set the direction and the playing flag, so their first
 * update comes with the next tick.
 */
#include "Engine/TimelineComponent.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "Core/Log.h"
#include "CoreUObject/GarbageCollection.h"
#include "CoreUObject/Property.h"
#include "Engine/Actor.h"
#include "Engine/Assets.h"
#include "Engine/CurveFloat.h"

IMPLEMENT_ENGINE_CLASS(UTimelineTemplate, "/Script/Engine", "TimelineTemplate", CLASS_None,
                       "Engine")
IMPLEMENT_ENGINE_CLASS(UTimelineComponent, "/Script/Engine", "TimelineComponent", CLASS_None,
                       "Engine")

namespace {
// Positions summed from single-precision frame times fall a hair short of the end.
constexpr float EndTolerance = 1e-5f;
constexpr std::string_view TemplateSuffix = "_Template";
}  // namespace

FName UTimelineTemplate::GetVariableName() const {
  std::string Name = GetName();
  // A name without the suffix is kept whole.
  if (Name.ends_with(TemplateSuffix)) Name.resize(Name.size() - TemplateSuffix.size());
  return FName(Name);
}

UTimelineComponent::UTimelineComponent() {
  bCanEverTick = true;
}

void UTimelineComponent::ApplyTemplate(const UTimelineTemplate& Template) {
  Length = Template.TimelineLength;
  bLooping = Template.bLoop;
  FloatTracks = Template.FloatTracks;
  UpdateFunctionName = Template.UpdateFunctionName;
  FinishedFunctionName = Template.FinishedFunctionName;
  DirectionPropertyName = Template.DirectionPropertyName;
}

void UTimelineComponent::Play() {
  Direction = ETimelineDirection::Forward;
  bPlaying = true;
}

void UTimelineComponent::PlayFromStart() {
  // No update fires here, so the owner's members keep their old values until the next tick.
  SetPlaybackPosition(0, false);
  Play();
}

void UTimelineComponent::Reverse() {
  Direction = ETimelineDirection::Backward;
  bPlaying = true;
}

void UTimelineComponent::ReverseFromEnd() {
  // Set before the jump, because the update it fires writes Direction into the owner.
  Direction = ETimelineDirection::Backward;
  SetPlaybackPosition(Length, true);
  bPlaying = true;
}

void UTimelineComponent::SetPlaybackPosition(float NewPosition, bool bFireEvents) {
  // The inner max keeps the upper bound from falling below 0 for a negative Length, as std::clamp
  // requires ordered bounds.
  Position = std::clamp(NewPosition, 0.0f, std::max(Length, 0.0f));
  if (bFireEvents) FireUpdate();
}

void UTimelineComponent::TickComponent(float DeltaTime) {
  if (!bPlaying) return;
  const bool bForward = Direction == ETimelineDirection::Forward;
  float NewPosition = Position + DeltaTime * PlayRate * (bForward ? 1.0f : -1.0f);
  bool bFinished = false;
  if (bForward && NewPosition >= Length - EndTolerance) {
    if (bLooping && Length > 0) {
      // Carries the overshoot into the next round: with Length 5, a position of 5.25 becomes 0.25.
      NewPosition = std::fmod(NewPosition, Length);
    } else {
      NewPosition = Length;
      bFinished = true;
    }
  } else if (!bForward && NewPosition <= EndTolerance) {
    if (bLooping && Length > 0) {
      // fmod keeps the sign of its first argument, so with Length 5 a position of -0.25 becomes
      // 4.75.
      NewPosition = Length + std::fmod(NewPosition, Length);
    } else {
      NewPosition = 0;
      bFinished = true;
    }
  }
  Position = NewPosition;
  // Cleared before the owner's functions run, so that one of them can start the timeline again
  // without this tick stopping it afterwards. The last update also comes before the finished
  // function, which therefore finds the end values in place.
  if (bFinished) bPlaying = false;
  FireUpdate();
  if (bFinished) CallOwnerFunction(FinishedFunctionName);
}

void UTimelineComponent::FireUpdate() {
  AActor* Owner = GetOwner();
  if (!IsValid(Owner)) return;
  UClass* Class = Owner->GetClass();
  for (const FTTFloatTrack& Track : FloatTracks) {
    // A track without a curve or a target member is skipped; the others still write.
    if (!Track.CurveFloat || Track.PropertyName.IsNone()) continue;
    if (const auto* Member = FindFProperty<FFloatProperty>(Class, Track.PropertyName)) {
      *static_cast<float*>(Member->ContainerPtrToValuePtr(Owner)) =
          Track.CurveFloat->GetFloatValue(Position);
    }
  }
  if (!DirectionPropertyName.IsNone()) {
    const FProperty* Member = Class->FindPropertyByName(DirectionPropertyName);
    // Exactly one byte is written, so a member of another size is left alone.
    if (Member && Member->GetElementSize() == 1) {
      *static_cast<uint8*>(Member->ContainerPtrToValuePtr(Owner)) = uint8(Direction);
    }
  }
  // Called last, so the function reads the values and direction of this step.
  CallOwnerFunction(UpdateFunctionName);
}

void UTimelineComponent::CallOwnerFunction(FName FunctionName) {
  AActor* Owner = GetOwner();
  // Checked again here because the update function may have destroyed the owner before the
  // finished function is due.
  if (FunctionName.IsNone() || !IsValid(Owner)) return;
  Owner->CallFunctionByName(FunctionName);
}

void CreateTimelineComponents(AActor* Actor) {
  if (!IsValid(Actor)) return;
  // Walks from the actor's own class up to the root, so inherited timelines are created too.
  // Classes that are not UDynamicClass carry no templates and are passed over.
  for (UClass* Class = Actor->GetClass(); Class; Class = Class->GetSuperClass()) {
    const auto* Dynamic = Cast<UDynamicClass>(Class);
    if (!Dynamic) continue;
    for (UObject* Object : Dynamic->Timelines) {
      const auto* Template = Cast<UTimelineTemplate>(Object);
      if (!Template) continue;
      const FName VariableName = Template->GetVariableName();
      auto* Timeline = NewObject<UTimelineComponent>(Actor, VariableName, RF_Transient);
      if (!Timeline) continue;
      Timeline->CreationMethod = EComponentCreationMethod::UserConstructionScript;
      Timeline->ApplyTemplate(*Template);
      // Looked up from the actor's class, not the class that holds the template. If the member is
      // missing, the component still exists and can play; only the warning tells of it.
      if (const auto* Member = FindFProperty<FObjectProperty>(Actor->GetClass(), VariableName)) {
        Member->SetObjectPropertyValue(Actor, Timeline);
      } else {
        UE_LOG("LogTimeline", ELogVerbosity::Warning, "{}: no member {} for its timeline",
               Actor->GetName(), VariableName.ToString());
      }
      if (Template->bAutoPlay) Timeline->Play();
    }
  }
}

void UTimelineTemplate::ReportNativeReferences(FReferenceCollector& Collector) {
  // Curves sit inside plain structs, so each pointer is handed to the collector by hand.
  for (FTTFloatTrack& Track : FloatTracks) Collector.AddReferencedObject(Track.CurveFloat);
  Super::ReportNativeReferences(Collector);
}
