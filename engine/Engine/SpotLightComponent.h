#pragma once
// A spot light: its settings as state. The light shines while the component is visible.

#include "Engine/ActorComponent.h"

class USpotLightComponent : public USceneComponent {
  DECLARE_ENGINE_CLASS(USpotLightComponent, USceneComponent)
 public:
  float Intensity = 5000;
  FLinearColor LightColor = FLinearColor::White();
  float InnerConeAngle = 0;
  float OuterConeAngle = 44;
  float AttenuationRadius = 1000;
};
