#include "asset_data/Interazioni/musica/musica.h"

CONVERTED_CLASS_ROWS(musica_C) {
  static constexpr const char* PackagePath = "/Game/asset_data/Interazioni/musica/musica";
};
DEFINE_CONVERTED_CLASS(musica_C)
