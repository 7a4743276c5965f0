#pragma once
// The cloth simulation a skeletal mesh names; nothing here simulates cloth.

#include "CoreUObject/Class.h"

class UClothingSimulationFactoryNv : public UObject {
  DECLARE_ENGINE_CLASS(UClothingSimulationFactoryNv, UObject)
};
