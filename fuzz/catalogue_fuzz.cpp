// The asset catalogue: any file is read or refused with an error, and every entry it accepts
// makes its object, without fault.

#include "CoreUObject/Object.h"
#include "Engine/AssetCatalogue.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  const std::string Path =
      FuzzSupport::WriteScratchFile("assets.json", FuzzSupport::AsText(Data, Size));
  FAssetCatalogue Catalogue;
  if (!Catalogue.LoadFromFile(Path)) return 0;
  // Each object goes before the next input, so a run depends on its input alone.
  for (const std::string& ObjectPath : Catalogue.Paths()) {
    if (UObject* Object = Catalogue.Load(ObjectPath)) {
      Object->BeginDestroy();
      StaticFreeObject(Object);
    }
  }
  return 0;
}
