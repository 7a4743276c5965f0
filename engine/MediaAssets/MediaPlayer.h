#pragma once
// A media player: the source it has open and whether it plays. Pictures and sound are not
// imitated.

#include <string>

#include "CoreUObject/Class.h"

class UMediaSource;

class UMediaPlayer : public UObject {
  DECLARE_ENGINE_CLASS(UMediaPlayer, UObject)
 public:
  static void RegisterNatives(UClass* Class);
  // Opens the source (playing at once when PlayOnOpen is set). False, with nothing changed,
  // for a null source or one that names nothing.
  bool OpenSource(UMediaSource* MediaSource);
  void Close();
  bool Play();
  bool Pause();
  bool IsPlaying() const { return bPlaying; }
  bool IsOpen() const { return !Url.empty(); }
  const std::string& GetUrl() const { return Url; }
  UMediaSource* GetSource() const { return Source; }
  // How many times a source was opened, for the console and tests.
  int32 GetOpenCount() const { return OpenCount; }

  bool PlayOnOpen = true;
  bool bLoop = false;

 private:
  UMediaSource* Source = nullptr;
  std::string Url;
  bool bPlaying = false;
  int32 OpenCount = 0;
};
