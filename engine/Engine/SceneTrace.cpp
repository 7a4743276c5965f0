#include "Engine/SceneTrace.h"

#include "Engine/ActorComponent.h"

std::string SceneObjectName(const UObject* Object) {
  if (!Object) return "None";
  if (const auto* Component = Cast<UActorComponent>(Object)) {
    if (const UObject* Owner = Component->GetOuter()) {
      return Owner->GetName() + "." + Component->GetName();
    }
  }
  return Object->GetName();
}

void RecordSceneChange(ESceneChange, const UObject*, std::string) {}

void RecordStreamChange(ESceneChange, const std::string&) {}
