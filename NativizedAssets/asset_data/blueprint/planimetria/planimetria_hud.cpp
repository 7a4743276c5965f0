/*
 * Registers the floor plan's HUD class and, at begin play, hands planimetria_widget_C's class
 * object to ShowMenu. The widget's used assets are folded into the HUD's dependencies, so the two
 * lists cannot drift apart.
 */
#include "asset_data/blueprint/planimetria/planimetria_hud.h"

#include "asset_data/blueprint/planimetria/planimetria_widget.h"

CONVERTED_CLASS_ROWS_FROM(planimetria_hud_C, MenuHUDRows<planimetria_hud_C, planimetria_widget_C>) {
  static constexpr const char* PackagePath =
      "/Game/asset_data/blueprint/planimetria/planimetria_hud";
  static constexpr auto OwnDependencies =
      WithReferencedClass<InGameMenuHUDDependencies, PlanimetriaWidgetUsedAssets,
                          InGameMenuDependencies, AssetDependency::planimetria_widget_C>();
};
DEFINE_CONVERTED_CLASS(planimetria_hud_C)

void planimetria_hud_C::ReceiveBeginPlay() {
  ShowMenu(planimetria_widget_C::GetClassObject(), EOwnerTest::PassUnchecked);
}
