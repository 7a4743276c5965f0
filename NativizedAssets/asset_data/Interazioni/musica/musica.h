#pragma once
// Scene interaction: music that the visitor starts and stops.

#include "Engine/Actor.h"
#include "Shared/ConvertedClass.h"

class musica_C : public AActor {
  CONVERTED_CLASS_BODY(musica_C, AActor)
 public:
  musica_C();
  static void ListClassDependencies(TArray<ClassDependencyEntry>& List);
};
