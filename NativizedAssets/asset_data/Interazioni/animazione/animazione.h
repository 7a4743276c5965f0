#pragma once
// Scene interaction: an animated object that the visitor sets moving.

#include "Engine/Actor.h"
#include "Shared/ConvertedClass.h"

class animazione_C : public AActor {
  CONVERTED_CLASS_BODY(animazione_C, AActor)
 public:
  animazione_C();
  static void ListClassDependencies(TArray<ClassDependencyEntry>& List);
};
