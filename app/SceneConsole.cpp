/*
 * Finds and describes things in the loaded scene for typed commands. PointAtSceneComponent splits
 * its text into actor and component, projects the component's centre through the player's view and
 * moves the pointer there only if the point is on screen. PrintSceneState writes a line for an
 * actor and then one for each of its valid components. Both fetch the world anew on each call and
 * keep nothing between calls, and names go through EscapeControlCharacters before they are
 * written.
 */
#include "SceneConsole.h"

#include <fmt/format.h>

#include <ostream>

#include "AudioMixer/SynthComponent.h"
#include "Core/Log.h"
#include "Engine/Assets.h"
#include "Engine/AudioComponent.h"
#include "Engine/Controller.h"
#include "Engine/Engine.h"
#include "Engine/ScenePick.h"
#include "Engine/StaticMeshComponent.h"
#include "Engine/TimelineComponent.h"
#include "Engine/World.h"
#include "Launch/ViewportInput.h"
#include "MediaAssets/MediaPlayer.h"
#include "MediaAssets/MediaSoundComponent.h"
#include "UMG/GameViewport.h"

namespace {

// Names typed at the console are looked up, never added to the name table.
FName FindName(const std::string& Text) {
  return FName(Text, FNAME_Find);
}

AActor* FindActor(UWorld& World, const std::string& Name) {
  const FName Wanted = FindName(Name);
  // A text that the name table does not hold comes back as None, so no actor can bear it and the
  // walk is spared.
  if (Wanted.IsNone()) return nullptr;
  for (AActor* Actor : World.GetActors()) {
    if (IsValid(Actor) && Actor->GetFName() == Wanted) return Actor;
  }
  return nullptr;
}

void PrintActorNames(UWorld& World, std::ostream& Out) {
  Out << "actors:";
  for (AActor* Actor : World.GetActors()) {
    if (IsValid(Actor)) Out << " " << EscapeControlCharacters(Actor->GetName());
  }
  Out << "\n";
}

const char* CollisionText(ECollisionEnabled Enabled) {
  switch (Enabled) {
    case ECollisionEnabled::NoCollision:
      return "no collision";
    case ECollisionEnabled::QueryOnly:
      return "query";
    case ECollisionEnabled::PhysicsOnly:
      return "physics";
    case ECollisionEnabled::QueryAndPhysics:
      return "query and physics";
  }
  // Reached only by a value outside the four cases above.
  return "?";
}

void PrintMaterials(const UMeshComponent& Mesh, std::ostream& Out) {
  const int32 Slots = Mesh.GetNumMaterials();
  // A mesh without slots adds nothing to the line, not even the heading.
  if (Slots == 0) return;
  Out << ", materials";
  for (int32 Slot = 0; Slot < Slots; ++Slot) {
    const UMaterialInterface* Material = Mesh.GetMaterial(Slot);
    Out << " [" << Slot << "] "
        << (Material ? EscapeControlCharacters(Material->GetName()) : std::string("none"));
  }
}

// Each cast that succeeds adds its part to the same line, so a component collects text for every
// class it derives from. A static mesh component, for instance, is a scene, a primitive and a mesh
// component and shows visibility, collision and materials in that order.
void PrintComponent(const UActorComponent& Component, std::ostream& Out) {
  Out << "    " << EscapeControlCharacters(Component.GetName()) << " ("
      << EscapeControlCharacters(Component.GetClass()->GetName()) << ")";
  if (const auto* Scene = Cast<USceneComponent>(&Component)) {
    Out << (Scene->IsVisible() ? " visible" : " hidden");
  }
  if (const auto* Primitive = Cast<UPrimitiveComponent>(&Component)) {
    Out << ", " << CollisionText(Primitive->GetCollisionEnabled());
    if (Primitive->bRenderCustomDepth) Out << ", highlighted";
  }
  if (const auto* Mesh = Cast<UMeshComponent>(&Component)) PrintMaterials(*Mesh, Out);
  // Only a turned component shows its yaw: at 90 degrees the line gains ", yaw 90.0", at exactly 0
  // nothing.
  if (const auto* Scene = Cast<USceneComponent>(&Component);
      Scene && Scene->RelativeRotation.Yaw != 0) {
    Out << fmt::format(", yaw {:.1f}", Scene->RelativeRotation.Yaw);
  }
  if (const auto* Audio = Cast<UAudioComponent>(&Component)) {
    // Tested first because both other branches read the sound's name.
    if (!Audio->Sound) {
      Out << ", no sound";
    } else if (Audio->IsPlaying()) {
      Out << ", playing " << EscapeControlCharacters(Audio->Sound->GetName())
          << fmt::format(" at {:.1f} s", Audio->GetPlaybackTime());
    } else {
      Out << ", stopped " << EscapeControlCharacters(Audio->Sound->GetName());
    }
  }
  if (const auto* Synth = Cast<USynthComponent>(&Component)) {
    Out << (Synth->IsPlaying() ? ", sound on" : ", sound off");
  }
  if (const auto* MediaSound = Cast<UMediaSoundComponent>(&Component)) {
    const UMediaPlayer* Player = MediaSound->GetMediaPlayer();
    if (!Player) {
      Out << ", no media player";
    } else {
      // An open player that is not playing reads "open". The address is shown only while something
      // is open.
      Out << ", player " << EscapeControlCharacters(Player->GetName()) << " "
          << (Player->IsOpen() ? (Player->IsPlaying() ? "playing " : "open ") +
                                     EscapeControlCharacters(Player->GetUrl())
                               : std::string("closed"));
    }
  }
  if (const auto* Timeline = Cast<UTimelineComponent>(&Component)) {
    Out << (Timeline->IsPlaying() ? ", playing" : ", stopped")
        << fmt::format(" at {:.2f} of {:.2f} s", Timeline->GetPlaybackPosition(),
                       Timeline->GetTimelineLength());
  }
  for (FName Tag : Component.ComponentTags) Out << " #" << EscapeControlCharacters(Tag.ToString());
  Out << "\n";
}

void PrintActor(const AActor& Actor, std::ostream& Out) {
  const FVector At = Actor.GetActorLocation();
  Out << "  " << EscapeControlCharacters(Actor.GetName()) << " ("
      << EscapeControlCharacters(Actor.GetClass()->GetName()) << ") at (" << At.X << ", " << At.Y
      << ", " << At.Z << ")";
  for (FName Tag : Actor.Tags) Out << " #" << EscapeControlCharacters(Tag.ToString());
  Out << "\n";
  for (UActorComponent* Component : Actor.GetComponents()) {
    if (IsValid(Component)) PrintComponent(*Component, Out);
  }
}

}  // namespace

bool PointAtSceneComponent(const std::string& ActorDotComponent, std::ostream& Out) {
  UWorld* World = FEngine::Get().GetWorld();
  if (!World) {
    Out << "no map is loaded\n";
    return false;
  }
  // Only the first dot divides the text, so later dots stay in the component's name: "a.b.c" gives
  // actor "a" and component "b.c". Without a dot, find gives npos, the whole text becomes the
  // actor's name and ComponentName stays empty.
  const size_t Dot = ActorDotComponent.find('.');
  const std::string ActorName = ActorDotComponent.substr(0, Dot);
  const std::string ComponentName =
      Dot == std::string::npos ? std::string() : ActorDotComponent.substr(Dot + 1);
  AActor* Actor = FindActor(*World, ActorName);
  if (!Actor) {
    Out << "no actor named \"" << EscapeControlCharacters(ActorName) << "\"; ";
    PrintActorNames(*World, Out);
    return false;
  }
  const FName Wanted = FindName(ComponentName);
  USceneComponent* Target = nullptr;
  for (UActorComponent* Component : Actor->GetComponents()) {
    // None stands for a name that was not found, so it must not be compared with the components. A
    // match that is no scene component, such as a timeline, casts to null and ends in the same
    // message as an unknown name.
    if (!Wanted.IsNone() && IsValid(Component) && Component->GetFName() == Wanted) {
      Target = Cast<USceneComponent>(Component);
    }
  }
  if (!Target) {
    Out << "no scene component named \"" << EscapeControlCharacters(ComponentName) << "\" in "
        << EscapeControlCharacters(Actor->GetName()) << "\n";
    return false;
  }
  const auto* Primitive = Cast<UPrimitiveComponent>(Target);
  const std::optional<FVector> Bounds =
      Primitive ? GetPrimitiveBoundsCenter(*Primitive) : std::nullopt;
  const FVector Centre = Bounds ? *Bounds : Target->GetComponentLocation();
  // Built at the time of the call, since the result depends on where the player looks now.
  const std::optional<FSceneView> View =
      GetPlayerView(World->GetFirstPlayerController(), FGameViewport::Get().GetLayoutSize());
  if (!View) {
    Out << "there is no player to look with\n";
    return false;
  }
  const FProjectedPoint Projected = ProjectWorldToScreen(*View, Centre);
  // Must be settled before the screen point is used: a point behind the camera has no meaningful
  // place on the screen, so this message gives no coordinates.
  if (Projected.Where == EProjection::BehindCamera) {
    Out << EscapeControlCharacters(ActorDotComponent)
        << " is behind the camera: turn towards it first\n";
    return false;
  }
  if (Projected.Where == EProjection::OffScreen) {
    Out << EscapeControlCharacters(ActorDotComponent) << " is off screen"
        << fmt::format(" (at {:.0f},{:.0f})", Projected.ScreenPoint.X, Projected.ScreenPoint.Y)
        << ": turn towards it first\n";
    return false;
  }
  // Reached only with a point on the screen. In each case that returns false the pointer stays
  // where it was, and callers can rely on that.
  FViewportInput::Get().MovePointerTo(Projected.ScreenPoint);
  return true;
}

void PrintSceneState(const std::string& ActorName, std::ostream& Out) {
  UWorld* World = FEngine::Get().GetWorld();
  if (!World) {
    Out << "no map is loaded\n";
    return;
  }
  // An empty name stands for the whole map; actors that are no longer valid are passed over.
  if (ActorName.empty()) {
    for (AActor* Actor : World->GetActors()) {
      if (IsValid(Actor)) PrintActor(*Actor, Out);
    }
    return;
  }
  if (AActor* Actor = FindActor(*World, ActorName)) {
    PrintActor(*Actor, Out);
    return;
  }
  Out << "no actor named \"" << EscapeControlCharacters(ActorName) << "\"; ";
  PrintActorNames(*World, Out);
}
