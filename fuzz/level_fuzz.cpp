// Level files: any file is read or refused with an error, without fault.

#include "Engine/LevelLoader.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  const std::string Path =
      FuzzSupport::WriteScratchFile("Maps/fuzz.json", FuzzSupport::AsText(Data, Size));
  FLevelDescription Level;
  (void)ReadLevelFile(Path, Level);
  return 0;
}
