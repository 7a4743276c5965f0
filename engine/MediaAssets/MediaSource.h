#pragma once
// Media sources: what a media player opens. A file source names a file under the content.

#include <string>

#include "CoreUObject/Class.h"

class UMediaSource : public UObject {
  DECLARE_ENGINE_CLASS(UMediaSource, UObject)
 public:
  // The address a player opens; empty when the source names nothing.
  virtual std::string GetUrl() const { return {}; }
};

class UFileMediaSource : public UMediaSource {
  DECLARE_ENGINE_CLASS(UFileMediaSource, UMediaSource)
 public:
  std::string GetUrl() const override;
  // Relative to the content directory ("./Movies/x.mp4"); the file itself is never read here.
  std::string FilePath;
  // Seconds of the video, from the catalogue.
  float Duration = 0;
};
