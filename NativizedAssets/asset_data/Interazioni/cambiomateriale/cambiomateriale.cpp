#include "asset_data/Interazioni/cambiomateriale/cambiomateriale.h"

CONVERTED_CLASS_ROWS(cambiomateriale_C) {
  static constexpr const char* PackagePath =
      "/Game/asset_data/Interazioni/cambiomateriale/cambiomateriale";
};
DEFINE_CONVERTED_CLASS(cambiomateriale_C)
