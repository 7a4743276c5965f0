/*
 * Builds interaction actors from tables of component rows and carries out the steps their handlers
 * share. ConstructActor creates each row's component, stores it in the actor's member at the row's
 * byte offset, attaches it to the root and applies the row's settings. After loading,
 * MarkComponentsNative finds the same components again through the same offsets, so both must be
 * given the same rows. OpenFinishPanel and StartVideo work at run time and do not use the rows.
 */
#include "asset_data/Interazioni/InteractionActor.h"

#include <cstring>

#include "AudioMixer/SynthComponent.h"
#include "CoreUObject/Class.h"
#include "Engine/Assets.h"
#include "Engine/AudioComponent.h"
#include "Engine/BillboardComponent.h"
#include "Engine/GameplayStatics.h"
#include "Engine/SpotLightComponent.h"
#include "MediaAssets/MediaPlayer.h"
#include "MediaAssets/MediaSoundComponent.h"
#include "MediaAssets/MediaSource.h"
#include "Shared/Runtime/ActorSupport.h"
#include "Shared/Runtime/EventGraph.h"
#include "UMG/UserWidget.h"
#include "UMG/WidgetBlueprintLibrary.h"

namespace InteractionFrame {

namespace {

const FName InteractionTag(InteractionTagName);

// Yields null for a position outside the list, which covers the negative markers NoAsset and
// EmptyOverride, and for an actor whose class is not a UDynamicClass.
UObject* UsedAsset(const AActor& Actor, int32 Position) {
  const auto* Class = Cast<UDynamicClass>(Actor.GetClass());
  if (!Class || Position < 0 || Position >= int32(Class->UsedAssets.size())) return nullptr;
  return Class->UsedAssets[size_t(Position)];
}

// The member's bytes hold a pointer of the row's component class; it is written and read as
// that class, so no pointer is reinterpreted.
template <typename TComponent>
void StoreMember(AActor& Actor, int32 Offset, TComponent* Component) {
  // Offset counts bytes from the start of the AActor object and must name a member of type
  // TComponent*; nothing here checks that, and a wrong row would overwrite other data.
  std::memcpy(reinterpret_cast<uint8*>(&Actor) + Offset, &Component, sizeof(Component));
}

template <typename TComponent>
TComponent* LoadMember(const AActor& Actor, int32 Offset) {
  TComponent* Component = nullptr;
  std::memcpy(&Component, reinterpret_cast<const uint8*>(&Actor) + Offset, sizeof(Component));
  return Component;
}

template <typename TComponent>
USceneComponent* CreateInto(AActor& Actor, const FComponentRow& Row) {
  auto* Component = Actor.CreateDefaultSubobject<TComponent>(FName(Row.Name));
  StoreMember(Actor, Row.Member, Component);
  return Component;
}

// Kind picks the concrete class, which has to match the type of the member at Row.Member. A value
// outside the enum creates nothing and returns null.
USceneComponent* Create(AActor& Actor, const FComponentRow& Row) {
  switch (Row.Kind) {
    case EComponentKind::Billboard:
      return CreateInto<UBillboardComponent>(Actor, Row);
    case EComponentKind::StaticMesh:
      return CreateInto<UStaticMeshComponent>(Actor, Row);
    case EComponentKind::SpotLight:
      return CreateInto<USpotLightComponent>(Actor, Row);
    case EComponentKind::Audio:
      return CreateInto<UAudioComponent>(Actor, Row);
    case EComponentKind::MediaSound:
      return CreateInto<UMediaSoundComponent>(Actor, Row);
  }
  return nullptr;
}

// Mirrors Create case by case: the pointer must be read back as the type it was stored as before
// it is converted to USceneComponent. A new kind needs a case in both switches.
USceneComponent* Member(const AActor& Actor, const FComponentRow& Row) {
  switch (Row.Kind) {
    case EComponentKind::Billboard:
      return LoadMember<UBillboardComponent>(Actor, Row.Member);
    case EComponentKind::StaticMesh:
      return LoadMember<UStaticMeshComponent>(Actor, Row.Member);
    case EComponentKind::SpotLight:
      return LoadMember<USpotLightComponent>(Actor, Row.Member);
    case EComponentKind::Audio:
      return LoadMember<UAudioComponent>(Actor, Row.Member);
    case EComponentKind::MediaSound:
      return LoadMember<UMediaSoundComponent>(Actor, Row.Member);
  }
  return nullptr;
}

// Writes mostly departures from the defaults: a true bCastShadow or bVisible, a null Tag or an
// empty Mobility changes nothing. Location, scale and the navigation flag are written for every
// row.
void ApplyRow(const AActor& Actor, const FComponentRow& Row, USceneComponent& Component) {
  if (auto* Mesh = Cast<UStaticMeshComponent>(&Component)) {
    // An asset of another type, or a position past the end of the list, sets a null mesh.
    if (Row.Mesh != NoAsset) Mesh->SetStaticMesh(Cast<UStaticMesh>(UsedAsset(Actor, Row.Mesh)));
    if (Row.Material == EmptyOverride) {
      // One null entry differs from an empty list: the override list then has length 1 but names
      // no material.
      Mesh->OverrideMaterials.assign(1, nullptr);
    } else if (Row.Material != NoAsset) {
      Mesh->OverrideMaterials.assign(1, Cast<UMaterialInterface>(UsedAsset(Actor, Row.Material)));
    }
  }
  // Static meshes pass through this block as well as the one above. Spot lights and sounds are not
  // primitives, so their shadow and collision values are ignored.
  if (auto* Primitive = Cast<UPrimitiveComponent>(&Component)) {
    if (!Row.bCastShadow) Primitive->CastShadow = false;
    if (Row.CollisionProfile) Primitive->SetCollisionProfileName(FName(Row.CollisionProfile), true);
  }
  if (Row.Mobility) Component.Mobility = *Row.Mobility;
  if (Row.Tag) Component.ComponentTags.emplace_back(Row.Tag);
  if (!Row.bVisible) Component.bVisible = false;
  Component.RelativeLocation = Row.Location;
  // One factor serves all three axes, so 0.5 becomes (0.5, 0.5, 0.5).
  Component.RelativeScale3D = {Row.Scale, Row.Scale, Row.Scale};
  WriteCanEverAffectNavigation(&Component, Row.bCanEverAffectNavigation);
}

}  // namespace

void ConstructActor(AActor& Actor, std::span<const FComponentRow> Rows, bool bInteractionTag) {
  USceneComponent* Root = nullptr;
  for (const FComponentRow& Row : Rows) {
    USceneComponent* Component = Create(Actor, Row);
    if (!Component) continue;
    // The first component actually created becomes the root, so a failed first row would hand that
    // role to the next one. It must exist before any other can be attached.
    if (!Root) {
      Root = Component;
      Actor.RootComponent = Root;
    } else {
      // KeepRelative on location, rotation and scale means the values ApplyRow writes next are
      // read relative to the root.
      AttachComponentToParent(Component, Root, EAttachmentRule::KeepRelative,
                              EAttachmentRule::KeepRelative, EAttachmentRule::KeepRelative, false);
    }
    ApplyRow(Actor, Row, *Component);
  }
  // The tag is what lets ForEachTaggedMesh find this actor; without it, its markers are left out
  // of every hide and show.
  if (bInteractionTag) Actor.Tags.push_back(InteractionTag);
  Actor.DefaultUpdateOverlapsMethodDuringLevelStreaming =
      EActorUpdateOverlapsMethod::OnlyUpdateMovable;
}

void MarkComponentsNative(AActor& Actor, std::span<const FComponentRow> Rows,
                          FObjectInstancingGraph* OuterInstanceGraph) {
  // The base step runs first, before the members are read back and marked.
  Actor.CompleteActorSubobjectLoad(OuterInstanceGraph);
  for (const FComponentRow& Row : Rows) {
    // A member that is still null, such as one whose component was not created, is skipped.
    if (USceneComponent* Component = Member(Actor, Row)) {
      Component->CreationMethod = EComponentCreationMethod::Native;
    }
  }
}

void OpenFinishPanel(AActor* Opener, UClass* PanelClass, FHideAllMarkersMembers& Members) {
  UUserWidget* Panel = UWidgetBlueprintLibrary::Create(Opener, PanelClass, nullptr);
  // Returning before the hide matters: with no panel on screen, the markers have to stay visible
  // and clickable.
  if (!IsValid(Panel)) return;
  Panel->AddToViewport(0);
  HideAllMarkers(Opener, Members);
}

void StartVideo(UMediaSoundComponent* Sound, UMediaPlayer* Player, UFileMediaSource* Source) {
  if (IsValid(Sound)) Sound->Start();
  // The source is handed over without a check of its own, and the player opens it even when there
  // was no valid sound to start.
  if (IsValid(Player)) Player->OpenSource(Source);
}

}  // namespace InteractionFrame
