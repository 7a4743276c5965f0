/*
 * Opens the launch menu when play begins and registers the HUD class under its package path. The
 * HUD's dependency list is assembled at compile time from its own rows, the menu's asset and
 * dependency rows, and the menu class itself.
 */
#include "asset_data/blueprint/avvio/avvio_hud.h"

#include "asset_data/blueprint/avvio/avvio_widget.h"

namespace {
// What the HUD needs itself, before its menu's rows.
constexpr CompactDependencyRow AvvioHUDDependencies[] = {
    LoadBefore::SceneComponent,         LoadLater::KismetSystemLibrary,
    LoadLater::PlayerController,        LoadBefore::HUD,
    LoadLater::GameplayStatics,         LoadLater::UserWidget,
    LoadLater::WidgetBlueprintLibrary,  LoadLater::Actor,
    LoadBefore::PointerToUberGraphFrame};
}  // namespace

CONVERTED_CLASS_ROWS_FROM(avvio_hud_C, MenuHUDRows<avvio_hud_C, avvio_widget_C>) {
  static constexpr const char* PackagePath = "/Game/asset_data/blueprint/avvio/avvio_hud";
  static constexpr auto OwnDependencies =
      WithReferencedClass<AvvioHUDDependencies, AvvioWidgetUsedAssets, AvvioWidgetDependencies,
                          AssetDependency::avvio_widget_C>();
};
DEFINE_CONVERTED_CLASS(avvio_hud_C)

void avvio_hud_C::ReceiveBeginPlay() {
  // Hands over the menu's class rather than a widget instance.
  ShowMenu(avvio_widget_C::GetClassObject(), EOwnerTest::TestOwner);
}
