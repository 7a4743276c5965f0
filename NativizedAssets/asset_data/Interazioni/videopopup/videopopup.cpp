#include "asset_data/Interazioni/videopopup/videopopup.h"

CONVERTED_CLASS_ROWS(videopopup_C) {
  static constexpr const char* PackagePath = "/Game/asset_data/Interazioni/videopopup/videopopup";
};
DEFINE_CONVERTED_CLASS(videopopup_C)
