#pragma once
// Scene interaction: the marker that opens a finish panel.

#include "Engine/Actor.h"
#include "Shared/ConvertedClass.h"

class cambiomateriale_C : public AActor {
  CONVERTED_CLASS_BODY(cambiomateriale_C, AActor)
 public:
  cambiomateriale_C();
  static void ListClassDependencies(TArray<ClassDependencyEntry>& List);
};
