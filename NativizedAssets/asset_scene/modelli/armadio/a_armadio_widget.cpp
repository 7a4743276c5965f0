#include "asset_scene/modelli/armadio/a_armadio_widget.h"

CONVERTED_CLASS_ROWS(a_armadio_widget_C) {
  static constexpr const char* PackagePath = "/Game/asset_scene/modelli/armadio/a_armadio_widget";
};
DEFINE_CONVERTED_CLASS(a_armadio_widget_C)
