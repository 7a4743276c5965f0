#include "asset_data/blueprint/avvio/avvio_hud.h"

#include "asset_data/blueprint/avvio/avvio_widget.h"

CONVERTED_CLASS_ROWS_FROM(avvio_hud_C, MenuHUDRows<avvio_hud_C, avvio_widget_C>) {
  static constexpr const char* PackagePath = "/Game/asset_data/blueprint/avvio/avvio_hud";
  static constexpr CompactDependencyRow OwnDependencies[] = {
      {8, 0x01},   // SceneComponent
      {18, 0x02},  // KismetSystemLibrary
      {26, 0x02},  // PlayerController
      {39, 0x01},  // HUD
      {31, 0x02},  // GameplayStatics
      {1, 0x02},   // UserWidget
      {40, 0x02},  // WidgetBlueprintLibrary
      {11, 0x02},  // Actor
      {38, 0x01},  // PointerToUberGraphFrame
      {19, 0x02},  // immagine01
      {20, 0x02},  // immagine02
      {21, 0x02},  // AvenirNextLTPro
      {22, 0x02},  // MouseClick_Cue
      {23, 0x02},  // immagine03
      {24, 0x02},  // data_immagine05
      {2, 0x02},   // Image
      {25, 0x02},  // WidgetAnimationResult__DelegateSignature
      {27, 0x02},  // SlateColor
      {28, 0x02},  // GameUserSettings
      {29, 0x02},  // UMGSequencePlayer
      {30, 0x02},  // WidgetAnimationPlayCallbackProxy
      {32, 0x02},  // HorizontalBox
      {33, 0x02},  // Button
      {34, 0x02},  // WidgetAnimation
      {35, 0x02},  // LatentActionInfo
      {16, 0x02},  // KismetMathLibrary
      {36, 0x02},  // ESlateColorStylingMode
      {37, 0x02},  // TextBlock
      {41, 0x02},  // avvio_widget_C
  };
};
DEFINE_CONVERTED_CLASS(avvio_hud_C)

void avvio_hud_C::ReceiveBeginPlay() {
  ShowMenu(avvio_widget_C::GetClassObject(), EOwnerTest::TestOwner);
}
