#include "Engine/BillboardComponent.h"
#include "Engine/SpotLightComponent.h"

IMPLEMENT_ENGINE_CLASS(UBillboardComponent, "/Script/Engine", "BillboardComponent", CLASS_None,
                       "Engine")
IMPLEMENT_ENGINE_CLASS(USpotLightComponent, "/Script/Engine", "SpotLightComponent", CLASS_None,
                       "Engine")
