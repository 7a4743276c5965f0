/*
 * Gives UClothingSimulationFactoryNv its engine class definition and adds no behaviour.
 */
#include "ClothingSystemRuntimeNv/ClothingSimulationFactoryNv.h"

IMPLEMENT_ENGINE_CLASS(UClothingSimulationFactoryNv, "/Script/ClothingSystemRuntimeNv",
                       "ClothingSimulationFactoryNv", CLASS_None, "Engine")
