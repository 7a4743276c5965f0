#pragma once
// Scene interaction: the floor-area display.

#include "Engine/Actor.h"
#include "Shared/ConvertedClass.h"

class metriquadri_C : public AActor {
  CONVERTED_CLASS_BODY(metriquadri_C, AActor)
 public:
  metriquadri_C();
  static void ListClassDependencies(TArray<ClassDependencyEntry>& List);
};
