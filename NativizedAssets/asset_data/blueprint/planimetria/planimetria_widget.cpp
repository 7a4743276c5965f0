#include "asset_data/blueprint/planimetria/planimetria_widget.h"

CONVERTED_CLASS_ROWS(planimetria_widget_C) {
  static constexpr const char* PackagePath =
      "/Game/asset_data/blueprint/planimetria/planimetria_widget";
  static constexpr CompactDependencyRow UsedAssets[] = {
      {21, 0x02},   // AvenirNextLTPro
      {149, 0x02},  // data_immagine03
      {150, 0x02},  // data_immagine04
      {22, 0x02},   // MouseClick_Cue
      {109, 0x02},  // data_immagine06
      {110, 0x02},  // data_immagine07
      {23, 0x02},   // immagine03
      {24, 0x02},   // data_immagine05
  };
};
DEFINE_CONVERTED_CLASS(planimetria_widget_C)
