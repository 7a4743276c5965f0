#include "asset_scene/modelli/a_comodino_widget.h"

CONVERTED_CLASS_ROWS(a_comodino_widget_C) {
  static constexpr const char* PackagePath = "/Game/asset_scene/modelli/a_comodino_widget";
};
DEFINE_CONVERTED_CLASS(a_comodino_widget_C)
