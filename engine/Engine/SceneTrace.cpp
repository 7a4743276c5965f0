/*
 * Labels a scene change with a readable name, such as "Lamp.Mesh" for a component, and records it
 * with the engine's current frame number.
 */
#include "Engine/SceneTrace.h"

#include "Engine/ActorComponent.h"
#include "Engine/Engine.h"

std::string SceneObjectName(const UObject* Object) {
  // A null object still gets an entry, labelled "None".
  if (!Object) return "None";
  if (const auto* Component = Cast<UActorComponent>(Object)) {
    if (const UObject* Owner = Component->GetOuter()) {
      return Owner->GetName() + "." + Component->GetName();
    }
  }
  return Object->GetName();
}

void RecordSceneChange(EChangeKind Kind, const UObject* Object, std::string Detail) {
  FEngine& Engine = FEngine::Get();
  Engine.GetChangeTrace().Record(Kind, Object, SceneObjectName(Object), std::move(Detail),
                                 Engine.GetFrameNumber());
}
