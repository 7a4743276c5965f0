#include "asset_scene/modelli/a_specchiera_widget.h"

CONVERTED_CLASS_ROWS(a_specchiera_widget_C) {
  static constexpr const char* PackagePath = "/Game/asset_scene/modelli/a_specchiera_widget";
};
DEFINE_CONVERTED_CLASS(a_specchiera_widget_C)
