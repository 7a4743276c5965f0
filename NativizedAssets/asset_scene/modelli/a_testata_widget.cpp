#include "asset_scene/modelli/a_testata_widget.h"

CONVERTED_CLASS_ROWS(a_testata_widget_C) {
  static constexpr const char* PackagePath = "/Game/asset_scene/modelli/a_testata_widget";
};
DEFINE_CONVERTED_CLASS(a_testata_widget_C)
