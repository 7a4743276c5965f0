#include "asset_data/Interazioni/videotv/videotv.h"

CONVERTED_CLASS_ROWS(videotv_C) {
  static constexpr const char* PackagePath = "/Game/asset_data/Interazioni/videotv/videotv";
};
DEFINE_CONVERTED_CLASS(videotv_C)
