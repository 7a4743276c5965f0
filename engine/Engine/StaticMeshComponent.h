#pragma once
// Mesh components: a static mesh with material slots. A slot shows its override material when
// one is set, else the mesh's own material for that slot.

#include "Engine/ActorComponent.h"

class UMaterialInterface;
class UStaticMesh;

class UMeshComponent : public UPrimitiveComponent {
  DECLARE_ENGINE_CLASS(UMeshComponent, UPrimitiveComponent)
 public:
  void ReportNativeReferences(FReferenceCollector& Collector) override;
  // Stores the override of the slot, growing the override list past its end with empty
  // entries; setting what the slot already holds changes nothing. A negative slot is ignored.
  virtual void SetMaterial(int32 ElementIndex, UMaterialInterface* Material);
  // The override of the slot, else the mesh's material of that slot, else null.
  virtual UMaterialInterface* GetMaterial(int32 ElementIndex) const;
  // The slots shown: the mesh's slots, or more where overrides reach further.
  virtual int32 GetNumMaterials() const;

  TArray<UMaterialInterface*> OverrideMaterials;
};

class UStaticMeshComponent : public UMeshComponent {
  DECLARE_ENGINE_CLASS(UStaticMeshComponent, UMeshComponent)
 public:
  static void RegisterNatives(UClass* Class);
  // False (nothing changes) when the mesh is already the one set.
  bool SetStaticMesh(UStaticMesh* NewMesh);
  UStaticMesh* GetStaticMesh() const { return StaticMesh; }
  UMaterialInterface* GetMaterial(int32 ElementIndex) const override;
  int32 GetNumMaterials() const override;

  UStaticMesh* StaticMesh = nullptr;
};
