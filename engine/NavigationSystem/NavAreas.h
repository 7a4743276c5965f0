#pragma once
// Navigation area classes that components name; this engine has no navigation mesh.

#include "CoreUObject/Class.h"

class UNavArea : public UObject {
  DECLARE_ENGINE_CLASS(UNavArea, UObject)
};

class UNavArea_Obstacle : public UNavArea {
  DECLARE_ENGINE_CLASS(UNavArea_Obstacle, UNavArea)
};
