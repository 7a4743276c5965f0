/*
 * Builds the worlds, actors and meshes that the scene tests work on. The world is rooted for the
 * lifetime of its wrapper, and actors, components and meshes are made inside it or under its
 * actors. Meshes get their bounds directly, so no asset files are needed.
 */
#include "SceneTestWorld.h"

IMPLEMENT_ENGINE_CLASS(ASceneTestActor, "/Script/SceneEngineTests", "SceneTestActor", CLASS_None,
                       "Engine")

ASceneTestActor::ASceneTestActor() {
  Root = CreateDefaultSubobject<USceneComponent>(FName("Root"));
  // Root and RootComponent name the same component, so moving Root moves the actor.
  RootComponent = Root;
}

// Not the engine's world: rooted, so that a collection during the test keeps it and its actors.
FSceneTestWorld::FSceneTestWorld() : World(NewObject<UWorld>(nullptr)) {
  World->AddToRoot();
}

FSceneTestWorld::~FSceneTestWorld() {
  World->RemoveFromRoot();
  World->CleanupWorld();
}

ASceneTestActor* FSceneTestWorld::SpawnActor(const char* Name,
                                             std::initializer_list<const char*> Tags) {
  FActorSpawnParameters Parameters;
  Parameters.Name = FName(Name);
  auto* Actor =
      Cast<ASceneTestActor>(World->SpawnActor(ASceneTestActor::StaticClass(), {}, {}, Parameters));
  for (const char* Tag : Tags) Actor->Tags.emplace_back(Tag);
  return Actor;
}

UStaticMeshComponent* FSceneTestWorld::AddMesh(AActor* Actor, const char* Name,
                                               USceneComponent* Parent, UStaticMesh* Mesh) {
  auto* Component = NewObject<UStaticMeshComponent>(Actor, FName(Name));
  // Keeping the relative transform means that a location or rotation a test sets on the component
  // is read in the parent's space.
  AttachComponentToParent(Component, Parent ? Parent : Actor->RootComponent,
                          EAttachmentRule::KeepRelative, EAttachmentRule::KeepRelative,
                          EAttachmentRule::KeepRelative, false);
  Component->StaticMesh = Mesh;
  return Component;
}

UStaticMesh* FSceneTestWorld::NewMesh(const FVector& Min, const FVector& Max,
                                      std::initializer_list<UMaterialInterface*> Slots) {
  auto* Mesh = NewObject<UStaticMesh>(World);
  Mesh->BoundsMin = Min;
  Mesh->BoundsMax = Max;
  // The bounds count as given only with this flag, so it is set together with both corners.
  Mesh->bHasBounds = true;
  for (UMaterialInterface* Material : Slots) {
    // All slots carry the same name, so tests can tell them apart by index only.
    Mesh->StaticMaterials.push_back({FName("Slot"), Material});
  }
  return Mesh;
}

UMaterial* FSceneTestWorld::NewMaterial(const char* Name) {
  return NewObject<UMaterial>(World, FName(Name));
}
