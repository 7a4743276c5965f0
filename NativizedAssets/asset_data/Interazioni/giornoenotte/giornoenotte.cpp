#include "asset_data/Interazioni/giornoenotte/giornoenotte.h"

CONVERTED_CLASS_ROWS(giornoenotte_C) {
  static constexpr const char* PackagePath =
      "/Game/asset_data/Interazioni/giornoenotte/giornoenotte";
};
DEFINE_CONVERTED_CLASS(giornoenotte_C)
