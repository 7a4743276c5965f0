/*
 * Registers the floor plan's menu widget on the shared in-game menu rows. Besides its path, assets
 * and menu row, it supplies its own Variables, because the back label's member name differs from
 * the walkthrough's.
 */
#include "asset_data/blueprint/planimetria/planimetria_widget.h"

#include "asset_data/blueprint/planimetria/planimetria_widget_tree.h"

CONVERTED_CLASS_ROWS_FROM(planimetria_widget_C, InGameMenuRows<planimetria_widget_C>) {
  static constexpr const char* PackagePath =
      "/Game/asset_data/blueprint/planimetria/planimetria_widget";
  // The back label has one "a" fewer than the walkthrough's.
  static constexpr auto Variables =
      InGameMenuVariables<planimetria_widget_C>("testo_tornalmenuprincipale");
  static constexpr auto& UsedAssets = PlanimetriaWidgetUsedAssets;
  static void InitializeClass(UDynamicClass * Class) {
    InitializeInGameMenuClass(Class, PlanimetriaWidgetMenuRow);
  }
};
DEFINE_CONVERTED_CLASS(planimetria_widget_C)
