/*
 * Implements the reflected classes for navigation areas, with the base class flagged abstract.
 */
#include "NavigationSystem/NavAreas.h"

IMPLEMENT_ENGINE_CLASS(UNavArea, "/Script/NavigationSystem", "NavArea", CLASS_Abstract, "Engine")
IMPLEMENT_ENGINE_CLASS(UNavArea_Obstacle, "/Script/NavigationSystem", "NavArea_Obstacle",
                       CLASS_None, "Engine")
