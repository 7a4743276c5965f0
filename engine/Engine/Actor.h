#pragma once
// Actors: objects placed in a world, made of components, that begin play and tick.

#include "Engine/ActorComponent.h"

class UWorld;
class FObjectInstancingGraph;

class AActor : public UObject {
  DECLARE_ENGINE_CLASS(AActor, UObject)
 public:
  void ReportNativeReferences(FReferenceCollector& Collector) override;
  // The reference-collection callback that converted actor classes name in their records; the
  // actor's links are reported by ReportNativeReferences.
  static void AddReferencedObjects(UObject* InThis) { (void)InThis; }
  UWorld* GetWorld() const;
  bool ActorHasTag(FName Tag) const;
  USceneComponent* GetRootComponent() const { return RootComponent; }
  FVector GetActorLocation() const;
  FRotator GetActorRotation() const;
  void SetActorLocation(const FVector& Location);
  void SetActorRotation(const FRotator& Rotation);
  FVector GetActorForwardVector() const { return GetActorRotation().GetForwardVector(); }

  const TArray<UActorComponent*>& GetComponents() const { return OwnedComponents; }
  // Components of the class (or derived) that carry the tag.
  // Spawn (creation) order; nothing for None; components pending kill are left out.
  TArray<UActorComponent*> GetComponentsByTag(UClass* ComponentClass, FName Tag) const;
  // The same components written into OutComponents, which keeps its buffer: a caller that asks
  // again and again allocates only when the list grows past what it held.
  void GetComponentsByTag(UClass* ComponentClass, FName Tag,
                          TArray<UActorComponent*>& OutComponents) const;
  UActorComponent* FindComponentByClass(UClass* ComponentClass) const;
  // A subobject created by this actor's constructor, found by name.
  UObject* GetDefaultSubobjectByName(FName Name) const;

  // The engine's post-load step, run once the default subobjects have been instanced.
  virtual void PostLoadSubobjects(FObjectInstancingGraph* OuterInstanceGraph);
  void CompleteActorSubobjectLoad(FObjectInstancingGraph* OuterInstanceGraph);

  // Runs the components' BeginPlay, then the reflected event "ReceiveBeginPlay".
  virtual void BeginPlay();
  // Runs the reflected event "ReceiveTick" with the frame time, then ticks the components.
  virtual void Tick(float DeltaSeconds);
  bool HasActorBegunPlay() const { return bActorHasBegunPlay; }
  // Removes the actor from its world; it is freed at the next collection.
  virtual void Destroy();
  virtual void EndPlay() {}

  void AddOwnedComponent(UActorComponent* Component);
  // Registers the components with the world and creates the class's timeline components.
  void RegisterAllComponents();
  bool AreComponentsRegistered() const { return bComponentsRegistered; }

  template <typename T>
  T* CreateDefaultSubobject(FName Name) {
    return NewObject<T>(this, Name, RF_DefaultSubObject);
  }

  TArray<FName> Tags;
  USceneComponent* RootComponent = nullptr;
  EActorUpdateOverlapsMethod DefaultUpdateOverlapsMethodDuringLevelStreaming =
      EActorUpdateOverlapsMethod::UseConfigDefault;
  bool bCanEverTick = true;
  bool bHidden = false;
  bool bActorEnableCollision = true;

 protected:
  // Raw engine links, in creation order: the collector clears one when its component goes.
  TArray<UActorComponent*> OwnedComponents;
  bool bActorHasBegunPlay = false;
  bool bComponentsRegistered = false;
};
