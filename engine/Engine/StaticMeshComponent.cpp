/*
 * Keeps material overrides by slot index and works out which material a slot shows. The base class
 * knows only the override list; the static mesh class asks it first and falls back to the mesh's
 * StaticMaterials. SetMaterial records a change in the change trace itself, while SetStaticMesh
 * reports one only through its return value.
 */
#include "Engine/StaticMeshComponent.h"

#include <fmt/format.h>

#include <algorithm>

#include "CoreUObject/GarbageCollection.h"
#include "CoreUObject/Property.h"
#include "Engine/Assets.h"
#include "Engine/SceneTrace.h"

IMPLEMENT_ENGINE_CLASS(UMeshComponent, "/Script/Engine", "MeshComponent", CLASS_Abstract, "Engine")
IMPLEMENT_ENGINE_CLASS_WITH_NATIVES(UStaticMeshComponent, "/Script/Engine", "StaticMeshComponent",
                                    CLASS_None, "Engine", &UStaticMeshComponent::RegisterNatives)

void UStaticMeshComponent::RegisterNatives(UClass* Class) {
  Class->AddProperty(new FObjectProperty(FName("StaticMesh"), CPF_Edit,
                                         STRUCT_OFFSET(UStaticMeshComponent, StaticMesh),
                                         UStaticMesh::StaticClass()));
}

void UMeshComponent::SetMaterial(int32 ElementIndex, UMaterialInterface* Material) {
  if (ElementIndex < 0) return;
  const size_t Slot = size_t(ElementIndex);
  // A slot past the end never counts as unchanged, even for null. With one entry, setting slot 3
  // grows the list to four and leaves 1 and 2 null.
  if (Slot < OverrideMaterials.size() && OverrideMaterials[Slot] == Material) return;
  if (Slot >= OverrideMaterials.size()) OverrideMaterials.resize(Slot + 1, nullptr);
  OverrideMaterials[Slot] = Material;
  RecordSceneChange(EChangeKind::Material, this,
                    fmt::format("slot {}: {}", ElementIndex,
                                Material ? Material->GetPathName() : std::string("None")));
}

UMaterialInterface* UMeshComponent::GetMaterial(int32 ElementIndex) const {
  if (ElementIndex < 0 || size_t(ElementIndex) >= OverrideMaterials.size()) return nullptr;
  return OverrideMaterials[size_t(ElementIndex)];
}

int32 UMeshComponent::GetNumMaterials() const {
  return int32(OverrideMaterials.size());
}

bool UStaticMeshComponent::SetStaticMesh(UStaticMesh* NewMesh) {
  if (StaticMesh == NewMesh) return false;
  StaticMesh = NewMesh;
  return true;
}

UMaterialInterface* UStaticMeshComponent::GetMaterial(int32 ElementIndex) const {
  // A null override counts as none, so setting null brings the mesh's own material back.
  if (UMaterialInterface* Override = UMeshComponent::GetMaterial(ElementIndex)) return Override;
  if (!StaticMesh || ElementIndex < 0 ||
      size_t(ElementIndex) >= StaticMesh->StaticMaterials.size()) {
    return nullptr;
  }
  return StaticMesh->StaticMaterials[size_t(ElementIndex)].MaterialInterface;
}

int32 UStaticMeshComponent::GetNumMaterials() const {
  const int32 MeshSlots = StaticMesh ? int32(StaticMesh->StaticMaterials.size()) : 0;
  // A mesh with 2 slots and 4 override entries gives 4.
  return std::max(MeshSlots, UMeshComponent::GetNumMaterials());
}

void UMeshComponent::ReportNativeReferences(FReferenceCollector& Collector) {
  // No property is registered here for this list, so it is reported by hand; otherwise the
  // collector would not learn of these references.
  Collector.AddReferencedObjects(OverrideMaterials);
  Super::ReportNativeReferences(Collector);
}
