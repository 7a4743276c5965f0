#include "asset_data/Interazioni/metriquadri/metriquadri.h"

CONVERTED_CLASS_ROWS(metriquadri_C) {
  static constexpr const char* PackagePath = "/Game/asset_data/Interazioni/metriquadri/metriquadri";
};
DEFINE_CONVERTED_CLASS(metriquadri_C)
