/*
 * Runs an actor's life: it owns a list of components, passes play and tick on to them, raises the
 * matching script events and leaves its world on destruction. The root component supplies location
 * and rotation; with no root, the getters return default values and the setters do nothing.
 * Component loops skip invalid entries, and the collector is told of the root and the list.
 */
#include "Engine/Actor.h"

#include <algorithm>

#include "Core/Snapshot.h"
#include "CoreUObject/GarbageCollection.h"
#include "Engine/TimelineComponent.h"
#include "Engine/World.h"

IMPLEMENT_ENGINE_CLASS(AActor, "/Script/Engine", "Actor", CLASS_None, "Engine")

UWorld* AActor::GetWorld() const {
  // Walks up the outer chain, so an actor nested at any depth under a world finds it.
  for (UObject* Outer = GetOuter(); Outer; Outer = Outer->GetOuter()) {
    if (auto* World = Cast<UWorld>(Outer)) return World;
  }
  return nullptr;
}

bool AActor::ActorHasTag(FName Tag) const {
  // None is refused first, so it matches no actor even if the list contains it.
  return !Tag.IsNone() && std::find(Tags.begin(), Tags.end(), Tag) != Tags.end();
}

FVector AActor::GetActorLocation() const {
  return RootComponent ? RootComponent->GetComponentLocation() : FVector();
}

FRotator AActor::GetActorRotation() const {
  return RootComponent ? RootComponent->GetComponentRotation() : FRotator();
}

void AActor::SetActorLocation(const FVector& Location) {
  if (RootComponent) RootComponent->SetWorldLocation(Location);
}

void AActor::SetActorRotation(const FRotator& Rotation) {
  if (RootComponent) RootComponent->SetRelativeRotation(Rotation);
}

void AActor::AddOwnedComponent(UActorComponent* Component) {
  // Keeps the list free of duplicates; a component listed twice would tick twice per frame.
  if (std::find(OwnedComponents.begin(), OwnedComponents.end(), Component) ==
      OwnedComponents.end()) {
    OwnedComponents.push_back(Component);
  }
}

void AActor::RegisterAllComponents() {
  if (bComponentsRegistered) return;
  // Set before the timelines are created, so a nested call returns at once.
  bComponentsRegistered = true;
  CreateTimelineComponents(this);
}

TArray<UActorComponent*> AActor::GetComponentsByTag(UClass* ComponentClass, FName Tag) const {
  TArray<UActorComponent*> Result;
  GetComponentsByTag(ComponentClass, Tag, Result);
  return Result;
}

void AActor::GetComponentsByTag(UClass* ComponentClass, FName Tag,
                                TArray<UActorComponent*>& OutComponents) const {
  OutComponents.clear();
  for (UActorComponent* Component : OwnedComponents) {
    // A null ComponentClass accepts components of any class.
    if (IsValid(Component) && Component->ComponentHasTag(Tag) &&
        (!ComponentClass || Component->IsA(ComponentClass))) {
      OutComponents.push_back(Component);
    }
  }
}

UActorComponent* AActor::FindComponentByClass(UClass* ComponentClass) const {
  for (UActorComponent* Component : OwnedComponents) {
    if (IsValid(Component) && Component->IsA(ComponentClass)) return Component;
  }
  return nullptr;
}

UObject* AActor::GetDefaultSubobjectByName(FName Name) const {
  return StaticFindObjectFast(nullptr, const_cast<AActor*>(this), Name);
}

void AActor::PostLoadSubobjects(FObjectInstancingGraph* OuterInstanceGraph) {
  CompleteActorSubobjectLoad(OuterInstanceGraph);
}

void AActor::CompleteActorSubobjectLoad(FObjectInstancingGraph*) {
  // A root already set is kept; otherwise the first scene component in list order becomes the
  // root.
  if (!RootComponent) {
    for (UActorComponent* Component : OwnedComponents) {
      if (auto* Scene = Cast<USceneComponent>(Component)) {
        RootComponent = Scene;
        break;
      }
    }
  }
}

void AActor::BeginPlay() {
  if (bActorHasBegunPlay) return;
  bActorHasBegunPlay = true;
  // Iterates over a copy, as a component's BeginPlay may add to or remove from the owned list.
  const TArray<UActorComponent*> Components = OwnedComponents;
  for (UActorComponent* Component : Components) {
    if (IsValid(Component) && !Component->bHasBegunPlay) Component->BeginPlay();
  }
  // The name is built once and reused; the event runs after the components have begun play.
  static const FName ReceiveBeginPlay("ReceiveBeginPlay");
  if (UFunction* Event = FindFunction(ReceiveBeginPlay)) ProcessEvent(Event, nullptr);
}

void AActor::Tick(float DeltaSeconds) {
  static const FName ReceiveTick("ReceiveTick");
  if (UFunction* Event = FindFunction(ReceiveTick)) {
    // The event's parameter block is a single float, so the address of this local serves as the
    // whole block.
    float Parms = DeltaSeconds;
    ProcessEvent(Event, &Parms);
  }
  // Taken after the event, so components that the script added there tick in this same frame.
  const TSnapshot<UActorComponent*> Components(OwnedComponents);
  for (UActorComponent* Component : Components) {
    if (IsValid(Component) && Component->bCanEverTick) Component->TickComponent(DeltaSeconds);
  }
}

void AActor::Destroy() {
  if (IsPendingKill()) return;
  // EndPlay comes first, while the actor is still in its world and not yet marked for destruction.
  EndPlay();
  if (UWorld* World = GetWorld()) World->RemoveActor(this);
  MarkPendingKill();
}

void AActor::ReportNativeReferences(FReferenceCollector& Collector) {
  // Components are reported here so that the collector can see the references this actor holds.
  Collector.AddReferencedObject(RootComponent);
  Collector.AddReferencedList(OwnedComponents);
  Super::ReportNativeReferences(Collector);
}
