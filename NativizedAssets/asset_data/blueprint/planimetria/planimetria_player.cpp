#include "asset_data/blueprint/planimetria/planimetria_player.h"

CONVERTED_CLASS_ROWS(planimetria_player_C) {
  static constexpr const char* PackagePath =
      "/Game/asset_data/blueprint/planimetria/planimetria_player";
};
DEFINE_CONVERTED_CLASS(planimetria_player_C)
