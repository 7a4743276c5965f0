#pragma once
// The default finish panel of the material-change marker.

#include "Shared/Runtime/ConvertedClass.h"
#include "UMG/UserWidget.h"

class cambiomateriale_widget_C : public UUserWidget {
  CONVERTED_CLASS_BODY(cambiomateriale_widget_C, UUserWidget)
};
