#include "Engine/HUD.h"

IMPLEMENT_ENGINE_CLASS(AHUD, "/Script/Engine", "HUD", CLASS_Config | CLASS_Transient, "Game")
