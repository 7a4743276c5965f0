/*
 * Registers the walkthrough's HUD class and, at begin play, hands the menu widget's class object
 * to ShowMenu. Its dependency list folds in NavigazioneWidgetUsedAssets, so an asset added to the
 * widget's list reaches the HUD as well.
 */
#include "asset_data/blueprint/navigazione/navigazione_hud.h"

#include "asset_data/blueprint/navigazione/navigazione_widget.h"

CONVERTED_CLASS_ROWS_FROM(navigazione_hud_C, MenuHUDRows<navigazione_hud_C, navigazione_widget_C>) {
  static constexpr const char* PackagePath =
      "/Game/asset_data/blueprint/navigazione/navigazione_hud";
  static constexpr auto OwnDependencies =
      WithReferencedClass<InGameMenuHUDDependencies, NavigazioneWidgetUsedAssets,
                          InGameMenuDependencies, AssetDependency::navigazione_widget_C>();
};
DEFINE_CONVERTED_CLASS(navigazione_hud_C)

void navigazione_hud_C::ReceiveBeginPlay() {
  ShowMenu(navigazione_widget_C::GetClassObject(), EOwnerTest::PassUnchecked);
}
