/*
 * Checks audio components and media players in a test world whose frames are ticked by hand. The
 * audio test steps in sixtieths of a second and reads the engine's change trace from a saved
 * cursor, so it sees the starts and stops in order. The media test covers refused and accepted
 * sources, then the sound component that takes a player.
 */
#include <gtest/gtest.h>

#include "Engine/AudioComponent.h"
#include "Engine/ChangeTrace.h"
#include "Engine/Engine.h"
#include "MediaAssets/MediaPlayer.h"
#include "MediaAssets/MediaSoundComponent.h"
#include "MediaAssets/MediaSource.h"
#include "SceneTestWorld.h"

namespace {

TEST(AudioComponentTest, PlaysFromTheStartTimeAndEndsByItselfAfterTheDuration) {
  FSceneTestWorld World;
  ASceneTestActor* Radio = World.SpawnActor("musica");
  auto* Music = NewObject<UAudioComponent>(Radio, FName("musica"));
  Music->Play(0);
  EXPECT_FALSE(Music->IsPlaying()) << "without a sound nothing plays";

  auto* Song = NewObject<USoundWave>(World.Get(), FName("canzone"));
  Song->Duration = 1.0f;
  Music->Sound = Song;
  FChangeTrace& Trace = FEngine::Get().GetChangeTrace();
  // Taken after the soundless Play above, so the six changes counted below come only from the
  // calls that follow.
  uint64 Cursor = Trace.End();
  Music->Play(0);
  for (int32 Frame = 0; Frame < 59; ++Frame) World->Tick(1.0f / 60.0f);
  EXPECT_TRUE(Music->IsPlaying());
  World->Tick(1.0f / 60.0f);
  EXPECT_FALSE(Music->IsPlaying()) << "a one-second sound ends on its sixtieth frame";

  Music->Play(0.75f);
  // Starting at 0.75 s leaves 0.25 s of the one-second sound, which is 15 frames.
  for (int32 Frame = 0; Frame < 15; ++Frame) World->Tick(1.0f / 60.0f);
  EXPECT_FALSE(Music->IsPlaying());
  Music->Play(0);
  Music->Stop();
  Music->Stop();
  const auto Changes = Trace.ReadSince(Cursor);
  // Three plays give three pairs of start and end. The second Stop finds nothing playing and adds
  // no entry, or there would be seven.
  ASSERT_EQ(Changes.size(), 6u);
  EXPECT_EQ(Changes[0].Kind, EChangeKind::SoundPlay);
  EXPECT_EQ(Changes[0].Subject, "musica.musica");
  EXPECT_EQ(Changes[1].Detail, "finished");
  EXPECT_EQ(Changes[5].Kind, EChangeKind::SoundStop);

  Song->bLooping = true;
  Music->Play(0);
  // 150 frames are 2.5 s, well past the one-second duration.
  for (int32 Frame = 0; Frame < 150; ++Frame) World->Tick(1.0f / 60.0f);
  EXPECT_TRUE(Music->IsPlaying()) << "a looping sound plays until it is stopped";
}

TEST(MediaTest, OpenSourceIsSafeForNothingAndOpensAFile) {
  FSceneTestWorld World;
  auto* Player = NewObject<UMediaPlayer>(World.Get(), FName("lettore"));
  EXPECT_FALSE(Player->OpenSource(nullptr));
  auto* Empty = NewObject<UFileMediaSource>(World.Get(), FName("vuoto"));
  EXPECT_FALSE(Player->OpenSource(Empty));
  EXPECT_FALSE(Player->IsOpen());

  auto* Video = NewObject<UFileMediaSource>(World.Get(), FName("video"));
  Video->FilePath = "./Movies/video.mp4";
  Player->PlayOnOpen = false;
  EXPECT_TRUE(Player->OpenSource(Video));
  EXPECT_EQ(Player->GetUrl(), "file://./Movies/video.mp4");
  EXPECT_FALSE(Player->IsPlaying());
  Player->PlayOnOpen = true;
  EXPECT_TRUE(Player->OpenSource(Video));
  EXPECT_TRUE(Player->IsPlaying());
  // The two refused sources above are not counted as opens.
  EXPECT_EQ(Player->GetOpenCount(), 2);

  ASceneTestActor* Screen = World.SpawnActor("videotv");
  auto* Sound = NewObject<UMediaSoundComponent>(Screen, FName("audio"));
  Sound->SetMediaPlayer(nullptr);
  Sound->Start();
  EXPECT_TRUE(Sound->IsPlaying());
  Sound->SetMediaPlayer(Player);
  EXPECT_EQ(Sound->GetMediaPlayer(), Player);
  Sound->Stop();
  EXPECT_FALSE(Sound->IsPlaying());
}

}  // namespace
