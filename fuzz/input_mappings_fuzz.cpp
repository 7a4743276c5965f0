// The input mappings of an input ini file: any file gives mappings without fault, each with an
// axis, a key and a finite scale.

#include <cmath>

#include "Core/IniFile.h"
#include "Engine/InputSettings.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  FIniFile Ini;
  Ini.Parse(FuzzSupport::AsText(Data, Size));
  for (const FInputAxisKeyMapping& Mapping : ReadAxisMappings(Ini, "DefaultInput.ini")) {
    FuzzSupport::Require(
        !Mapping.AxisName.IsNone() && Mapping.Key.IsValid() && std::isfinite(Mapping.Scale),
        "every mapping has an axis, a key and a finite scale");
  }
  return 0;
}
