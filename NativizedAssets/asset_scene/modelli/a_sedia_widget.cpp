#include "asset_scene/modelli/a_sedia_widget.h"

#include "asset_scene/modelli/a_lettosingolo_widget.h"

CONVERTED_CLASS_ROWS(a_sedia_widget_C) {
  static constexpr const char* PackagePath = "/Game/asset_scene/modelli/a_sedia_widget";
  // The same list as a_lettosingolo_widget_C's: its very lister.
  static constexpr DependencyListerType SharedDependencyLister =
      &a_lettosingolo_widget_C::ListClassDependencies;
};
DEFINE_CONVERTED_CLASS(a_sedia_widget_C)
