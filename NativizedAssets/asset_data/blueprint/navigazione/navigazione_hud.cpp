#include "asset_data/blueprint/navigazione/navigazione_hud.h"

#include "asset_data/blueprint/navigazione/navigazione_widget.h"

CONVERTED_CLASS_ROWS_FROM(navigazione_hud_C, MenuHUDRows<navigazione_hud_C, navigazione_widget_C>) {
  static constexpr const char* PackagePath =
      "/Game/asset_data/blueprint/navigazione/navigazione_hud";
  static constexpr CompactDependencyRow OwnDependencies[] = {
      {8, 0x01},    // SceneComponent
      {31, 0x02},   // GameplayStatics
      {26, 0x02},   // PlayerController
      {39, 0x01},   // HUD
      {18, 0x02},   // KismetSystemLibrary
      {1, 0x02},    // UserWidget
      {40, 0x02},   // WidgetBlueprintLibrary
      {11, 0x02},   // Actor
      {38, 0x01},   // PointerToUberGraphFrame
      {21, 0x02},   // AvenirNextLTPro
      {107, 0x02},  // data_immagine01
      {108, 0x02},  // data_immagine02
      {22, 0x02},   // MouseClick_Cue
      {109, 0x02},  // data_immagine06
      {110, 0x02},  // data_immagine07
      {23, 0x02},   // immagine03
      {24, 0x02},   // data_immagine05
      {111, 0x02},  // Overlay
      {112, 0x02},  // WidgetSwitcher
      {27, 0x02},   // SlateColor
      {28, 0x02},   // GameUserSettings
      {16, 0x02},   // KismetMathLibrary
      {36, 0x02},   // ESlateColorStylingMode
      {37, 0x02},   // TextBlock
      {32, 0x02},   // HorizontalBox
      {33, 0x02},   // Button
      {34, 0x02},   // WidgetAnimation
      {113, 0x02},  // navigazione_widget_C
  };
};
DEFINE_CONVERTED_CLASS(navigazione_hud_C)

void navigazione_hud_C::ReceiveBeginPlay() {
  ShowMenu(navigazione_widget_C::GetClassObject(), EOwnerTest::PassUnchecked);
}
