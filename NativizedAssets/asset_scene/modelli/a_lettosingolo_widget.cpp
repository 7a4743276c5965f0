#include "asset_scene/modelli/a_lettosingolo_widget.h"

CONVERTED_CLASS_ROWS(a_lettosingolo_widget_C) {
  static constexpr const char* PackagePath = "/Game/asset_scene/modelli/a_lettosingolo_widget";
};
DEFINE_CONVERTED_CLASS(a_lettosingolo_widget_C)
