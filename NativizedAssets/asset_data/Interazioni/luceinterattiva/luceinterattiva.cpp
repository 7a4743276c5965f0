#include "asset_data/Interazioni/luceinterattiva/luceinterattiva.h"

CONVERTED_CLASS_ROWS(luceinterattiva_C) {
  static constexpr const char* PackagePath =
      "/Game/asset_data/Interazioni/luceinterattiva/luceinterattiva";
};
DEFINE_CONVERTED_CLASS(luceinterattiva_C)
