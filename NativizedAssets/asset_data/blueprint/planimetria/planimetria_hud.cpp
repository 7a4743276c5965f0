#include "asset_data/blueprint/planimetria/planimetria_hud.h"

CONVERTED_CLASS_ROWS(planimetria_hud_C) {
  static constexpr const char* PackagePath =
      "/Game/asset_data/blueprint/planimetria/planimetria_hud";
};
DEFINE_CONVERTED_CLASS(planimetria_hud_C)
