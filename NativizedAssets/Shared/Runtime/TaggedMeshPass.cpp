/*
 * Switches marker meshes off or on by handing a small visitor to the shared tagged-mesh walk,
 * which skips invalid actors and leaves its working values in the caller's Pass.
 */
#include "Shared/Runtime/TaggedMeshPass.h"

namespace {
const FName& MarkerTag() {
  // Built on first use and then reused by both walks.
  static const FName Tag(MarkerTagName);
  return Tag;
}
}  // namespace

void HideAllMarkers(const UObject* Context, FTaggedMeshPassMembers& Pass) {
  ForEachTaggedMesh(Context, Pass, MarkerTag(), [](UStaticMeshComponent& Marker) {
    Marker.SetVisibility(false, false);
    Marker.SetCollisionEnabled(ECollisionEnabled::NoCollision);
  });
}

void ShowAllMarkers(const UObject* Context, FTaggedMeshPassMembers& Pass) {
  ForEachTaggedMesh(Context, Pass, MarkerTag(), [](UStaticMeshComponent& Marker) {
    Marker.SetVisibility(true, false);
    Marker.SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
  });
}
