#include "asset_data/blueprint/navigazione/navigazione_widget.h"

#include "asset_data/blueprint/navigazione/navigazione_widget_tree.h"

CONVERTED_CLASS_ROWS_FROM(navigazione_widget_C, InGameMenuRows<navigazione_widget_C>) {
  static constexpr const char* PackagePath =
      "/Game/asset_data/blueprint/navigazione/navigazione_widget";
  static constexpr CompactDependencyRow UsedAssets[] = {
      {21, 0x02},   // AvenirNextLTPro
      {107, 0x02},  // data_immagine01
      {108, 0x02},  // data_immagine02
      {22, 0x02},   // MouseClick_Cue
      {109, 0x02},  // data_immagine06
      {110, 0x02},  // data_immagine07
      {23, 0x02},   // immagine03
      {24, 0x02},   // data_immagine05
  };
  static void InitializeClass(UDynamicClass * Class) {
    InitializeInGameMenuClass(Class, NavigazioneWidgetMenuRow);
  }
};
DEFINE_CONVERTED_CLASS(navigazione_widget_C)
