#include "asset_scene/modelli/a_lettomatrimoniale_widget.h"

CONVERTED_CLASS_ROWS(a_lettomatrimoniale_widget_C) {
  static constexpr const char* PackagePath = "/Game/asset_scene/modelli/a_lettomatrimoniale_widget";
};
DEFINE_CONVERTED_CLASS(a_lettomatrimoniale_widget_C)
