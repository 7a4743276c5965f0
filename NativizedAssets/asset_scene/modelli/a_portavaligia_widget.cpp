#include "asset_scene/modelli/a_portavaligia_widget.h"

#include "asset_scene/modelli/armadio/a_armadio_widget.h"

CONVERTED_CLASS_ROWS(a_portavaligia_widget_C) {
  static constexpr const char* PackagePath = "/Game/asset_scene/modelli/a_portavaligia_widget";
  // The same list as a_armadio_widget_C's: its very lister.
  static constexpr DependencyListerType SharedDependencyLister =
      &a_armadio_widget_C::ListClassDependencies;
};
DEFINE_CONVERTED_CLASS(a_portavaligia_widget_C)
