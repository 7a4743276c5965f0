// The room's interaction classes driven as the visitor drives them: the pointer on a marker, a
// click, frames passing.

#include <string>
#include <vector>

#include "Core/Log.h"
#include "CoreUObject/ConvertedClasses.h"
#include "Engine/Assets.h"
#include "Engine/AudioComponent.h"
#include "Engine/ChangeTrace.h"
#include "Engine/LevelStreaming.h"
#include "MarkerLevelFixture.h"
#include "MediaAssets/MediaPlayer.h"
#include "MediaAssets/MediaSoundComponent.h"
#include "UMG/UserWidget.h"

namespace MarkerTest {
namespace {

// Object paths: the package path, a dot, then the name of the object inside the package, which is
// the same as the package's short name here.
constexpr const char* Lamp = "/Game/asset_scene/modelli/lampada/lampada_lettura.lampada_lettura";
constexpr const char* Comodino = "/Game/asset_scene/modelli/comodino/a_comodino.a_comodino";
constexpr const char* Song =
    "/Game/asset_data/Interazioni/musica/musica_sottofondo.musica_sottofondo";
// The tests load this same asset themselves to read its state. It is shared between levels, so its
// open count may already be above zero when a test begins.
constexpr const char* VideoPlayer =
    "/Game/asset_data/Interazioni/videopopup/videopopup_player.videopopup_player";
constexpr const char* VideoSource =
    "/Game/asset_data/Interazioni/videopopup/videopopup_video.videopopup_video";

// A wardrobe whose front faces the player, its markers before the doors.
json Wardrobe(const std::string& Name, FVector Location, json Components = json::object(),
              json Variables = json::object()) {
  // Both markers get a fixed place and a quarter of their size, replacing whatever the caller
  // passed under these two keys. Overrides for other components are kept, and since the parameters
  // are copies the caller's JSON does not change.
  Components["segnaletica01"] = {{"location", {0, 60, 100}}, {"scale", {0.25, 0.25, 0.25}}};
  Components["segnaletica02"] = {{"location", {40, 60, 140}}, {"scale", {0.25, 0.25, 0.25}}};
  json Actor = Placed("animazione", Name, Location, Components, Variables);
  Actor["rotation"] = {0, 90, 0};
  return Actor;
}

// Short readers for the tests below. Yaw and Custom use the component they look up without a null
// check, so the path must name one that the running level holds.
class MarkerClassesTest : public FMarkerLevelFixture {
 protected:
  // Class names of the widgets now in the viewport, in the viewport's order; an empty list means
  // that no panel is open.
  static std::vector<std::string> ViewportClasses() {
    std::vector<std::string> Names;
    for (UUserWidget* Widget : FGameViewport::Get().GetWidgets()) {
      Names.push_back(Widget->GetClass()->GetName());
    }
    return Names;
  }
  // The rotation relative to the parent, so the turn of the whole wardrobe towards the player does
  // not count: a closed door reads 0.
  static float Yaw(const std::string& Path) { return FindComponent(Path)->RelativeRotation.Yaw; }
  // The custom depth flag is what the highlight switches, so it stands for "highlighted" in the
  // tests.
  static bool Custom(const std::string& Path) {
    return FindComponent<UPrimitiveComponent>(Path)->bRenderCustomDepth;
  }
};

TEST_F(MarkerClassesTest, PointingAtTheMarkerHighlightsTheObjectOnly) {
  // Each object mesh is moved 200 below its marker, so that the pointer aimed at the marker does
  // not meet the mesh instead.
  ASSERT_TRUE(StartLevel({Placed("cambiomateriale", "punto", {400, 0, 0},
                                 {{"oggetto", {{"mesh", Comodino}, {"location", {0, 0, -200}}}}}),
                          Placed("luceinterattiva", "lampada", {400, 300, 0},
                                 {{"oggetto", {{"mesh", Lamp}, {"location", {0, 0, -200}}}}})}));
  for (const std::string Actor : {"punto", "lampada"}) {
    ASSERT_TRUE(PointAtComponent(Actor + ".segnaletica")) << Actor;
    TickFrames(1);
    EXPECT_TRUE(Custom(Actor + ".oggetto")) << Actor;
    // The marker receives the cursor events but must not light up itself; the highlight belongs to
    // the object it stands for.
    EXPECT_FALSE(Custom(Actor + ".segnaletica")) << Actor;
    PointAway();
    TickFrames(1);
    EXPECT_FALSE(Custom(Actor + ".oggetto")) << Actor;
  }
  // A click leaves the highlight as the last cursor event left it.
  ASSERT_TRUE(PointAtComponent("lampada.segnaletica"));
  // Clicks where the pointer already is, so no cursor event comes between the highlight and the
  // check. The click must turn the spotlight on and leave the highlight alone.
  ClickHere();
  EXPECT_TRUE(Custom("lampada.oggetto"));
  EXPECT_TRUE(FindComponent("lampada.faretto")->IsVisible());
}

TEST_F(MarkerClassesTest, FlipFlopsOfTheSpotlightTheLabelsAndTheVideo) {
  // The level deliberately sets states that differ from what the classes begin with: a spotlight
  // that is on and a third label that is hidden. Toggles that merely inverted the present state
  // would give other results below.
  ASSERT_TRUE(StartLevel(
      {Placed("luceinterattiva", "lampada", {400, 0, 0}, {{"faretto", {{"visible", true}}}}),
       Placed("metriquadri", "aree", {400, 300, 0},
              {{"segnaletica3", {{"visible", false}, {"location", {0, 150, 0}}}}}),
       Placed("videopopup", "video", {400, -300, 0}, {{"pannello", {{"location", {0, 0, -300}}}}},
              {{"video_player", VideoPlayer}, {"video_source", VideoSource}})}));
  // At the start the light is off whatever the level set, and the video's screen is hidden.
  EXPECT_FALSE(FindComponent("lampada.faretto")->IsVisible());
  EXPECT_FALSE(FindComponent("video.pannello")->IsVisible());
  auto* Player = Cast<UMediaPlayer>(StaticLoadObject(nullptr, VideoPlayer));
  ASSERT_NE(Player, nullptr);
  // The player asset may have been opened by an earlier test, so the checks compare with this
  // number and not with zero.
  const int32 OpensBefore = Player->GetOpenCount();

  // The class has switched the light off at the start, so the first click turns it on, the second
  // off and the third on again.
  const bool LightAfter[] = {true, false, true};
  for (const bool bOn : LightAfter) {
    ASSERT_TRUE(ClickComponent("lampada.segnaletica"));
    EXPECT_EQ(FindComponent("lampada.faretto")->IsVisible(), bOn);
  }

  // The labels' first click hides every label and leaves the button; the next shows all,
  // also the label the level had hidden.
  ASSERT_TRUE(ClickComponent("aree.segnaleticabottone"));
  EXPECT_FALSE(FindComponent("aree.segnaletica1")->IsVisible());
  EXPECT_TRUE(FindComponent("aree.segnaleticabottone")->IsVisible());
  // The root is hidden as well, while the button, which keeps its own flag, stays visible and can
  // take the next click.
  EXPECT_FALSE(FindComponent("aree.Root")->IsVisible());
  // Hiding the labels leaves their collision on, unlike the hiding of the room's markers, which
  // switches it off too.
  EXPECT_TRUE(FindComponent<UPrimitiveComponent>("aree.segnaletica1")->IsQueryCollisionEnabled());
  ASSERT_TRUE(ClickComponent("aree.segnaleticabottone"));
  // The second click sets the visible state outright instead of inverting it, which is why
  // segnaletica3, hidden by the level, appears with the rest.
  for (const char* Label : {"aree.segnaletica1", "aree.segnaletica3", "aree.segnaletica6",
                            "aree.segnaleticabottone", "aree.Root"}) {
    EXPECT_TRUE(FindComponent(Label)->IsVisible()) << Label;
  }

  // The video's first click shows the screen, starts the sound and opens the source; the next
  // hides and stops and leaves the player alone.
  auto* Sound = FindComponent<UMediaSoundComponent>("video.audio");
  ASSERT_TRUE(ClickComponent("video.segnaletica"));
  EXPECT_TRUE(FindComponent("video.pannello")->IsVisible());
  EXPECT_TRUE(Sound->IsPlaying());
  EXPECT_EQ(Player->GetOpenCount(), OpensBefore + 1);
  ASSERT_TRUE(ClickComponent("video.segnaletica"));
  EXPECT_FALSE(FindComponent("video.pannello")->IsVisible());
  EXPECT_FALSE(Sound->IsPlaying());
  // Still one more than at the start: the stopping click neither opens the source again nor counts
  // as an opening.
  EXPECT_EQ(Player->GetOpenCount(), OpensBefore + 1);
}

TEST_F(MarkerClassesTest, DoorsSwingOpenOverOneAndAHalfSecondsAndBack) {
  ASSERT_TRUE(StartLevel({Wardrobe("armadio", {400, 0, -100})}));
  // The length of one fixed frame, needed below to take an already ticked frame off a waiting
  // time.
  const float Frame = FEngine::Get().GetFixedDeltaSeconds();
  // Left is the angle of the left door and its hinge part; the right pair must mirror it with the
  // opposite sign. A numbered hinge and the body must stay at exactly 0, which shows that the
  // movement turns the doors and not the whole wardrobe.
  auto ExpectDoors = [](float Left, const char* When) {
    EXPECT_NEAR(Yaw("armadio.a_armadio_antasx"), Left, 0.05f) << When;
    EXPECT_NEAR(Yaw("armadio.a_armadio_cernierasx"), Left, 0.05f) << When;
    EXPECT_NEAR(Yaw("armadio.a_armadio_antadx"), -Left, 0.05f) << When;
    EXPECT_NEAR(Yaw("armadio.a_armadio_cernieradx"), -Left, 0.05f) << When;
    EXPECT_EQ(Yaw("armadio.a_armadio_cerniera01"), 0.0f) << When;
    EXPECT_EQ(Yaw("armadio.a_armadio_struttura"), 0.0f) << When;
  };
  ExpectDoors(0, "at the start");
  // Pointing at either marker changes nothing.
  ASSERT_TRUE(PointAtComponent("armadio.segnaletica01"));
  // One frame passes so that a reaction to the pointer would have had time to show.
  TickFrames(1);
  ExpectDoors(0, "pointed at");

  ASSERT_TRUE(ClickComponent("armadio.segnaletica01"));
  AdvanceSeconds(0.75f);
  // Half of the 1.5 seconds gives half of the 90 degrees.
  ExpectDoors(45, "at 0.75 s");
  AdvanceSeconds(0.75f);
  ExpectDoors(90, "at 1.5 s");

  // A click while opening jumps to fully open and closes from there.
  ASSERT_TRUE(ClickComponent("armadio.segnaletica01"));
  // The doors were fully open at this click, so this is the plain closing over the whole 1.5
  // seconds. The jump is tried with the next two clicks.
  AdvanceSeconds(1.5f);
  ExpectDoors(0, "closed again");
  ASSERT_TRUE(ClickComponent("armadio.segnaletica01"));
  // A third of the opening time, so the doors are still on their way when the next click comes.
  AdvanceSeconds(0.5f);
  ASSERT_TRUE(ClickComponent("armadio.segnaletica01"));
  TickFrames(1);
  // The reversal starts from the end of the movement and not from the angle reached: right after
  // the click the door reads 90.
  EXPECT_NEAR(Yaw("armadio.a_armadio_antasx"), 90, 0.05f) << "jumped open";
  // The frame ticked above is part of the closing, so together they make 0.75 seconds, half the
  // run, and 90 has fallen to 45.
  AdvanceSeconds(0.75f - Frame);
  ExpectDoors(45, "half closed");

  // A click while closing opens again from the current angle.
  ASSERT_TRUE(ClickComponent("armadio.segnaletica01"));
  // The bounds leave room around 45 degrees. The point is that the angle carries on from where the
  // closing had got to, without the jump to 90 seen when an opening is interrupted.
  EXPECT_GT(Yaw("armadio.a_armadio_antasx"), 44.0f);
  EXPECT_LT(Yaw("armadio.a_armadio_antasx"), 47.0f);
  // The closing had run for 0.75 seconds, so the way back takes 0.75 seconds as well, not the full
  // 1.5 of an opening from the closed state.
  AdvanceSeconds(0.75f);
  ExpectDoors(90, "open again after the time the closing had run");
}

TEST_F(MarkerClassesTest, DayAndNightSwapThroughAnUpdateWithNeitherLoaded) {
  // The two maps have no actors, because the test looks at the streaming state and not at what the
  // levels contain.
  const json Empty = {{"actors", json::array()}};
  WriteMap("prova_giorno", Empty);
  WriteMap("prova_notte", Empty);
  // The names must agree in three places: the maps written above, the two variables of the switch
  // and the list of streaming levels given to the level start.
  ASSERT_TRUE(StartLevel(
      {Placed("giornoenotte", "interruttore", {400, 0, 0}, json::object(),
              {{"Nome livello giorno", "prova_giorno"}, {"Nome livello notte", "prova_notte"}})},
      {"prova_giorno", "prova_notte"}));
  ULevelStreaming* Day = World()->FindStreamingLevel(FName("prova_giorno"));
  ULevelStreaming* Night = World()->FindStreamingLevel(FName("prova_notte"));
  ASSERT_TRUE(Day && Night);
  // Gives the first request its frames and one more, so the day level is in place before the
  // clicks start.
  TickFrames(World()->StreamingRequestFrames + 1);
  EXPECT_TRUE(Day->IsLevelVisible());
  EXPECT_FALSE(Night->IsLevelLoaded());

  // Three swaps cover both directions and then the first one again, to show that the switch still
  // works after a full round.
  for (const bool bToNight : {true, false, true}) {
    ULevelStreaming* Leaving = bToNight ? Day : Night;
    ULevelStreaming* Coming = bToNight ? Night : Day;
    ASSERT_TRUE(ClickComponent("interruttore.segnaletica"));
    bool bSawNeither = false;
    // The limit of four request periods turns a swap that does not finish into a failure instead
    // of an endless loop.
    for (int Frame = 0; Frame < 4 * World()->StreamingRequestFrames && !Coming->IsLevelLoaded();
         ++Frame) {
      // Sampled before each tick, so the state straight after the click counts too. One moment
      // without either level is enough, because the value is kept once it is true.
      bSawNeither |= !Leaving->IsLevelLoaded() && !Coming->IsLevelLoaded();
      TickFrames(1);
    }
    EXPECT_TRUE(bSawNeither) << (bToNight ? "to night" : "to day");
    // The loop ends when the level counts as loaded, and no further frame is ticked, so it must be
    // visible by that same moment.
    EXPECT_TRUE(Coming->IsLevelVisible());
    EXPECT_FALSE(Leaving->IsLevelLoaded());
  }
}

TEST_F(MarkerClassesTest, MusicStopsThenRestartsFromTheBeginning) {
  ASSERT_TRUE(
      StartLevel({Placed("musica", "radio", {400, 0, 0}, {{"musica", {{"sound", Song}}}})}));
  auto* Music = FindComponent<UAudioComponent>("radio.musica");
  // The song plays from the level start with no click, so the first click is the one that stops
  // it.
  ASSERT_TRUE(Music->IsPlaying());
  AdvanceSeconds(2);
  // Slightly less than the two seconds waited, which leaves room for frame rounding.
  EXPECT_GT(Music->GetPlaybackTime(), 1.9f);
  ASSERT_TRUE(ClickComponent("radio.segnaletica"));
  EXPECT_FALSE(Music->IsPlaying());
  // The pause makes the two possible behaviours differ clearly: a resumed song would stand near
  // two seconds, a restarted one near zero.
  AdvanceSeconds(1);
  ASSERT_TRUE(ClickComponent("radio.segnaletica"));
  EXPECT_TRUE(Music->IsPlaying());
  EXPECT_LT(Music->GetPlaybackTime(), 0.05f);
}

// A song that has ended by itself still counts as on: the next click stops, the one after plays.
TEST_F(MarkerClassesTest, AnEndedSongTakesTheStopClickFirst) {
  ASSERT_TRUE(
      StartLevel({Placed("musica", "radio", {400, 0, 0}, {{"musica", {{"sound", Song}}}})}));
  auto* Music = FindComponent<UAudioComponent>("radio.musica");
  ASSERT_TRUE(Music->IsPlaying());
  // Long enough for this song to run out; the assertion below confirms it, so a longer song asset
  // would need a longer wait.
  AdvanceSeconds(185);
  ASSERT_FALSE(Music->IsPlaying()) << "the song has ended";
  ASSERT_TRUE(ClickComponent("radio.segnaletica"));
  // Nothing can be heard to change at this click, but it uses up the stop turn. The toggle follows
  // its own alternation and does not ask whether the sound is playing.
  EXPECT_FALSE(Music->IsPlaying());
  ASSERT_TRUE(ClickComponent("radio.segnaletica"));
  EXPECT_TRUE(Music->IsPlaying());
  EXPECT_LT(Music->GetPlaybackTime(), 0.05f);
}

// Without a sound the clicks play and stop nothing, and nothing is reported.
TEST_F(MarkerClassesTest, MusicWithoutASoundTogglesQuietly) {
  ASSERT_TRUE(StartLevel({Placed("musica", "radio", {400, 0, 0})}));
  auto* Music = FindComponent<UAudioComponent>("radio.musica");
  // Three clicks go through both halves of the toggle and return to the first, so neither half may
  // start a sound or report a problem.
  for (int Click = 0; Click < 3; ++Click) {
    ASSERT_TRUE(ClickComponent("radio.segnaletica"));
    TickFrames(1);
    EXPECT_FALSE(Music->IsPlaying()) << Click;
  }
  EXPECT_TRUE(LogProblems().empty()) << EngineTest::Describe(LogProblems());
}

// With no player set, the clicks still show and hide the screen and start and stop its sound;
// no video is opened.
TEST_F(MarkerClassesTest, VideoWithoutAPlayerShowsAndHidesTheScreen) {
  // The source is set and the player is not, so a missing player alone must be enough to keep a
  // video from opening.
  ASSERT_TRUE(StartLevel(
      {Placed("videopopup", "video", {400, 0, 0}, {{"pannello", {{"location", {0, 0, -300}}}}},
              {{"video_source", VideoSource}})}));
  // No actor here refers to this player. The test loads it to show that its open count does not
  // move.
  auto* Player = Cast<UMediaPlayer>(StaticLoadObject(nullptr, VideoPlayer));
  const int32 Opens = Player->GetOpenCount();
  auto* Sound = FindComponent<UMediaSoundComponent>("video.audio");
  EXPECT_FALSE(FindComponent("video.pannello")->IsVisible());
  ASSERT_TRUE(ClickComponent("video.segnaletica"));
  EXPECT_TRUE(FindComponent("video.pannello")->IsVisible());
  EXPECT_TRUE(Sound->IsPlaying());
  ASSERT_TRUE(ClickComponent("video.segnaletica"));
  EXPECT_FALSE(FindComponent("video.pannello")->IsVisible());
  EXPECT_FALSE(Sound->IsPlaying());
  EXPECT_EQ(Player->GetOpenCount(), Opens);
  // The missing player counts as a valid setup, so it must leave no warning or error in the log.
  EXPECT_TRUE(LogProblems().empty()) << EngineTest::Describe(LogProblems());
}

TEST_F(MarkerClassesTest, AlwaysOnVideoRunsFromTheStartWithItsMarkerHidden) {
  // The variable "Attivo Sempre?" starts the video with the level. Screen, sound and player must
  // therefore be running before the first click.
  ASSERT_TRUE(StartLevel({Placed(
      "videopopup", "video", {400, 0, 0}, {{"pannello", {{"location", {0, 0, -300}}}}},
      {{"video_player", VideoPlayer}, {"video_source", VideoSource}, {"Attivo Sempre?", true}})}));
  auto* Player = Cast<UMediaPlayer>(StaticLoadObject(nullptr, VideoPlayer));
  auto* Sound = FindComponent<UMediaSoundComponent>("video.audio");
  EXPECT_FALSE(FindComponent("video.segnaletica")->IsVisible());
  EXPECT_TRUE(FindComponent("video.pannello")->IsVisible());
  EXPECT_TRUE(Sound->IsPlaying());
  EXPECT_TRUE(Player->IsOpen());
  // Read after the opening at the start, so that the click below can be counted by itself.
  const int32 Opens = Player->GetOpenCount();
  // The hidden marker keeps its collision: a click that reaches it switches on.
  EXPECT_TRUE(FindComponent<UPrimitiveComponent>("video.segnaletica")->IsQueryCollisionEnabled());
  ASSERT_TRUE(ClickComponent("video.segnaletica"));
  EXPECT_TRUE(FindComponent("video.pannello")->IsVisible());
  // The start does not use up the toggle's first turn: the click switches on what is already on,
  // and the source is opened a second time. The click after it is the one that switches off.
  EXPECT_EQ(Player->GetOpenCount(), Opens + 1);
  ASSERT_TRUE(ClickComponent("video.segnaletica"));
  // Being set to run from the start does not keep the video on; the second click hides the screen
  // and stops the sound as usual.
  EXPECT_FALSE(FindComponent("video.pannello")->IsVisible());
  EXPECT_FALSE(Sound->IsPlaying());
}

TEST_F(MarkerClassesTest, TelevisionGivesItsPlayerToTheSoundThenStartsThenOpens) {
  // Taken before the level starts, because the television acts during the start and without a
  // click; a later position would miss the events.
  const uint64 Cursor = FEngine::Get().GetChangeTrace().End();
  ASSERT_TRUE(StartLevel({Placed("videotv", "tv", {400, 0, 0}, json::object(),
                                 {{"video_player", VideoPlayer}, {"video_source", VideoSource}}),
                          Placed("videotv", "spenta", {400, 300, 0})}));
  auto* Player = Cast<UMediaPlayer>(StaticLoadObject(nullptr, VideoPlayer));
  EXPECT_EQ(FindComponent<UMediaSoundComponent>("tv.audio")->GetMediaPlayer(), Player);
  std::vector<std::string> Order;
  uint64 Read = Cursor;
  for (const FChange& Change : FEngine::Get().GetChangeTrace().ReadSince(Read)) {
    // Other kinds of change are left out, so the list below shows nothing but the order of sound
    // starts and media openings.
    if (Change.Kind == EChangeKind::SoundPlay || Change.Kind == EChangeKind::MediaOpen) {
      Order.push_back(std::string(ToString(Change.Kind)) + " " + Change.Subject);
    }
  }
  // The first television starts its sound and then opens its player. The second adds a sound start
  // and no opening, since its variables are unset.
  EXPECT_EQ(Order, (std::vector<std::string>{"SoundPlay tv.audio", "MediaOpen videopopup_player",
                                             "SoundPlay spenta.audio"}));
  // A TV with its variables unset starts its sound without a player and opens nothing.
  EXPECT_EQ(FindComponent<UMediaSoundComponent>("spenta.audio")->GetMediaPlayer(), nullptr);
  // Without the marker tag the screen is not taken for a marker and stays when the room's markers
  // are hidden.
  EXPECT_FALSE(
      FindComponent<UPrimitiveComponent>("tv.pannello led")->ComponentHasTag(FName("segnaletica")));
}

TEST_F(MarkerClassesTest, PanelClassDecidesWhatOpensAndAnUnsetOneHidesNothing) {
  // Three ways to choose the panel: "generico" keeps the class default, "sbagliato" names a class
  // that is no widget, and the wardrobe sets none.
  ASSERT_TRUE(StartLevel({Placed("cambiomateriale", "generico", {400, 0, 0}),
                          Placed("cambiomateriale", "sbagliato", {400, 300, 0}, json::object(),
                                 {{"Scegli widget", "/Script/Engine.Actor"}}),
                          Wardrobe("armadio", {400, -300, -100})}));
  // No class, and a class that is no user widget: nothing shows, every marker stays clickable.
  const int WarningsBefore = FOutputLog::Get().Count("LogUMG");
  // The wardrobe's second marker asks for the panel; the first one moves the doors.
  ASSERT_TRUE(ClickComponent("armadio.segnaletica02"));
  ASSERT_TRUE(ClickComponent("sbagliato.segnaletica"));
  EXPECT_TRUE(ViewportClasses().empty());
  // The two failed clicks together add a single entry, so one of them passes without a word.
  EXPECT_EQ(FOutputLog::Get().Count("LogUMG") - WarningsBefore, 1);
  // Markers are hidden as a consequence of a panel opening. If they went without one, the visitor
  // would be left with nothing to click.
  for (const char* Marker : {"generico.segnaletica", "sbagliato.segnaletica",
                             "armadio.segnaletica01", "armadio.segnaletica02"}) {
    EXPECT_TRUE(FindComponent(Marker)->IsVisible()) << Marker;
    EXPECT_TRUE(FindComponent<UPrimitiveComponent>(Marker)->IsQueryCollisionEnabled()) << Marker;
  }
  // The default is the generic panel; it opens and every marker goes.
  ASSERT_TRUE(ClickComponent("generico.segnaletica"));
  // Comparing the whole list also shows that the two earlier clicks left no widget behind and that
  // the panel was added once.
  EXPECT_EQ(ViewportClasses(), (std::vector<std::string>{"cambiomateriale_widget_C"}));
  // One marker is of the clicked actor and one of another actor, so the hiding reaches beyond the
  // actor that was clicked.
  for (const char* Marker : {"generico.segnaletica", "armadio.segnaletica01"}) {
    EXPECT_FALSE(FindComponent(Marker)->IsVisible()) << Marker;
  }
  // Neither the panel click nor the hiding of the door marker may set the doors in motion.
  EXPECT_EQ(Yaw("armadio.a_armadio_antasx"), 0.0f);
}

TEST_F(MarkerClassesTest, TagsSetByTheLevelReachTheMeshes) {
  // The level gives tags to single components: the object of the finish point, the wardrobe's body
  // and its left door. The right door gets none, which the count further down relies on.
  ASSERT_TRUE(StartLevel({Placed("cambiomateriale", "comodino", {400, 0, 0},
                                 {{"oggetto", {{"mesh", Comodino}, {"tags", {"a_comodino"}}}}}),
                          Wardrobe("armadio", {400, -300, -100},
                                   {{"a_armadio_struttura", {{"tags", {"a_armadio_struttura"}}}},
                                    {"a_armadio_antasx", {{"tags", {"a_armadio_ante"}}}}})}));
  AActor* Piece = FindActor("comodino");
  const TArray<UActorComponent*> Tagged =
      Piece->GetComponentsByTag(UStaticMeshComponent::StaticClass(), FName("a_comodino"));
  // Exactly one match is needed before the first element can be read in the lines below.
  ASSERT_EQ(Tagged.size(), 1u);
  EXPECT_EQ(Tagged[0]->GetName(), "oggetto");
  // Slots count from zero, so this is the second material. The level sets no material, so the name
  // must come from the mesh itself.
  EXPECT_EQ(Cast<UStaticMeshComponent>(Tagged[0])->GetMaterial(1)->GetName(), "laccato_bianco");
  // The level's tag is added to the class's own, which no panel looks for.
  EXPECT_TRUE(
      (Tagged[0]->ComponentTags == TArray<FName>{FName("nome oggetto"), FName("a_comodino")}));
  const TArray<UActorComponent*> Doors = FindActor("armadio")->GetComponentsByTag(
      UStaticMeshComponent::StaticClass(), FName("a_armadio_ante"));
  // One result although the wardrobe has two doors: the lookup returns the component the level
  // tagged and does not extend to its twin.
  ASSERT_EQ(Doors.size(), 1u);
  EXPECT_EQ(Doors[0]->GetName(), "a_armadio_antasx");
  // Tags set on components leave the actor's own tag from the class in place, so the wardrobe
  // still takes part in the hiding of markers.
  EXPECT_TRUE(FindActor("armadio")->ActorHasTag(FName("interazione")));
}

}  // namespace
}  // namespace MarkerTest
