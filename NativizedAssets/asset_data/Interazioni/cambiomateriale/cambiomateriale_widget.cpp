#include "asset_data/Interazioni/cambiomateriale/cambiomateriale_widget.h"

CONVERTED_CLASS_ROWS(cambiomateriale_widget_C) {
  static constexpr const char* PackagePath =
      "/Game/asset_data/Interazioni/cambiomateriale/cambiomateriale_widget";
};
DEFINE_CONVERTED_CLASS(cambiomateriale_widget_C)
