#include "asset_data/Interazioni/animazione/animazione.h"

CONVERTED_CLASS_ROWS(animazione_C) {
  static constexpr const char* PackagePath = "/Game/asset_data/Interazioni/animazione/animazione";
};
DEFINE_CONVERTED_CLASS(animazione_C)
