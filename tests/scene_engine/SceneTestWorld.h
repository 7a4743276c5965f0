#pragma once
// Small worlds for the scene engine tests: a world of its own, a test actor class with a root and
// named static-mesh children, and meshes with bounds.

#include <initializer_list>
#include <string>

#include "Engine/Assets.h"
#include "Engine/StaticMeshComponent.h"
#include "Engine/World.h"

// An actor whose constructor makes a scene root and nothing else; tests add components.
class ASceneTestActor : public AActor {
  DECLARE_ENGINE_CLASS(ASceneTestActor, AActor)
 public:
  ASceneTestActor();
  USceneComponent* Root = nullptr;
};

class FSceneTestWorld {
 public:
  FSceneTestWorld();
  ~FSceneTestWorld();
  FSceneTestWorld(const FSceneTestWorld&) = delete;
  FSceneTestWorld& operator=(const FSceneTestWorld&) = delete;

  UWorld* operator->() const { return World; }
  UWorld* Get() const { return World; }

  ASceneTestActor* SpawnActor(const char* Name, std::initializer_list<const char*> Tags = {});
  // A static-mesh component attached to Parent (the actor's root when null).
  UStaticMeshComponent* AddMesh(AActor* Actor, const char* Name, USceneComponent* Parent = nullptr,
                                UStaticMesh* Mesh = nullptr);
  // A mesh of the given local bounds and slot materials.
  UStaticMesh* NewMesh(const FVector& Min, const FVector& Max,
                       std::initializer_list<UMaterialInterface*> Slots = {});
  UMaterial* NewMaterial(const char* Name);

 private:
  UWorld* World;
};
