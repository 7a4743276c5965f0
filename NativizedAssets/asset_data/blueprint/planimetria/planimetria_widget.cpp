#include "asset_data/blueprint/planimetria/planimetria_widget.h"

#include "asset_data/blueprint/planimetria/planimetria_widget_tree.h"

CONVERTED_CLASS_ROWS_FROM(planimetria_widget_C, InGameMenuRows<planimetria_widget_C>) {
  static constexpr const char* PackagePath =
      "/Game/asset_data/blueprint/planimetria/planimetria_widget";
  // The back label has one "a" fewer than the walkthrough's.
  static constexpr auto Variables =
      InGameMenuVariables<planimetria_widget_C>("testo_tornalmenuprincipale");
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
  static void InitializeClass(UDynamicClass * Class) {
    InitializeInGameMenuClass(Class, PlanimetriaWidgetMenuRow);
  }
};
DEFINE_CONVERTED_CLASS(planimetria_widget_C)
