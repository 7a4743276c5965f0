/*
 * Registers the walkthrough's menu widget on the shared in-game menu rows, adding only its package
 * path, its used assets and the NavigazioneWidgetMenuRow from which its class is initialized.
 */
#include "asset_data/blueprint/navigazione/navigazione_widget.h"

#include "asset_data/blueprint/navigazione/navigazione_widget_tree.h"

CONVERTED_CLASS_ROWS_FROM(navigazione_widget_C, InGameMenuRows<navigazione_widget_C>) {
  static constexpr const char* PackagePath =
      "/Game/asset_data/blueprint/navigazione/navigazione_widget";
  static constexpr auto& UsedAssets = NavigazioneWidgetUsedAssets;
  static void InitializeClass(UDynamicClass * Class) {
    InitializeInGameMenuClass(Class, NavigazioneWidgetMenuRow);
  }
};
DEFINE_CONVERTED_CLASS(navigazione_widget_C)
