// A finish point's click hides every marker of the room: each row is a small world, the click
// comes through the pointer, and every listed component's own visibility flag and collision are
// read back afterwards.

#include <string>
#include <vector>

#include "Engine/ChangeTrace.h"
#include "MarkerLevelFixture.h"

namespace MarkerTest {
namespace {

// What one component must look like after the click. bCollides is compared for primitive
// components; for another scene component, such as a spotlight, its value has no effect.
struct FExpected {
  const char* Component;  // "actor.component"
  bool bVisible;
  bool bCollides;
};

// One world and its outcome. Actors is a JSON array beginning with the finish point,
// DestroyedActor is null when no actor is to be destroyed, and Expected names the components worth
// checking, not the full contents of the world.
struct FHideCase {
  const char* Name;
  json Actors;
  // An actor destroyed before the click.
  const char* DestroyedActor;
  std::vector<FExpected> Expected;
};

// A marker for plain actors: a static mesh with the marker tag and with collision on, so that both
// effects of hiding can be seen. Plain actors let a row vary one condition at a time without the
// behaviour of an interaction class.
const json Marker = {{"class", "StaticMeshComponent"},
                     {"mesh", "/Engine/BasicShapes/Plane.Plane"},
                     {"tags", {"segnaletica"}},
                     {"collision", "IgnoreOnlyPawn"}};

// Works on a copy and replaces whatever tags the actor had. This actor tag decides whether the
// actor's markers are hidden: "mobile" and "altro" hold the same marker, and the tagged "mobile"
// alone loses it.
json Tagged(json Actor) {
  Actor["tags"] = {"interazione"};
  return Actor;
}

// Every world holds the finish point that is clicked, in front of the player.
json WithFinishPoint(json Others) {
  // The rows list the other actors; those stand at the same X and a different Y, so none shares
  // the finish point's place.
  Others.insert(Others.begin(), Placed("cambiomateriale", "punto", {400, 0, 0}));
  return Others;
}

// Taken together the rows pin down the rule: a component is hidden when its actor carries
// "interazione", the component carries "segnaletica" and it is a static mesh. The labels of "aree"
// stay because their actor lacks the tag, the billboard and the spotlight because they are no
// meshes. In the last row the marker is hidden before the click but still collides, so its lost
// collision shows that the click reached it too.
std::vector<FHideCase> Cases() {
  return {
      {"TaggedAndUntaggedActors",
       WithFinishPoint(
           {Placed("luceinterattiva", "lampada", {400, 300, 0}),
            Placed("metriquadri", "aree", {400, -300, 0}),
            Tagged(Placed("/Script/Engine.Actor", "mobile", {400, 600, 0}, {{"cartello", Marker}})),
            Placed("/Script/Engine.Actor", "altro", {400, -600, 0}, {{"cartello", Marker}})}),
       nullptr,
       {{"punto.segnaletica", false, false},
        {"lampada.segnaletica", false, false},
        {"aree.segnaleticabottone", true, true},
        {"aree.segnaletica1", true, true},
        {"mobile.cartello", false, false},
        {"altro.cartello", true, true}}},
      {"TaggedComponentsThatAreNoMesh",
       WithFinishPoint(
           {Tagged(Placed("/Script/Engine.Actor", "insegne", {400, 300, 0},
                          {{"base", {{"class", "SceneComponent"}}},
                           {"icona", {{"class", "BillboardComponent"}, {"tags", {"segnaletica"}}}},
                           {"faro", {{"class", "SpotLightComponent"}, {"tags", {"segnaletica"}}}},
                           {"cartello", Marker}}))}),
       nullptr,
       {{"insegne.icona", true, true},
        {"insegne.faro", true, true},
        {"insegne.cartello", false, false}}},
      {"ChildUnderAMarkerKeepsItsOwnFlag",
       WithFinishPoint({Tagged(Placed("/Script/Engine.Actor", "cartellone", {400, 300, 0},
                                      {{"cartello", Marker},
                                       {"freccia",
                                        {{"class", "StaticMeshComponent"},
                                         {"attachTo", "cartello"},
                                         {"mesh", "/Engine/BasicShapes/Plane.Plane"}}}}))}),
       nullptr,
       {{"cartellone.cartello", false, false}, {"cartellone.freccia", true, true}}},
      {"ActorPendingKillIsLeftOut",
       WithFinishPoint({Placed("musica", "radio", {400, 300, 0}),
                        Placed("giornoenotte", "rotto", {400, -300, 0})}),
       "rotto",
       {{"radio.segnaletica", false, false}}},
      {"HiddenMarkerStaysHidden",
       WithFinishPoint({Placed("videopopup", "video", {400, 300, 0}, json::object(),
                               {{"Attivo Sempre?", true}})}),
       nullptr,
       {{"video.segnaletica", false, false}, {"video.pannello", true, true}}},
  };
}

class HideAllMarkersTest : public FMarkerLevelFixture,
                           public ::testing::WithParamInterface<FHideCase> {};

TEST_P(HideAllMarkersTest, ClickOnAFinishPointHidesTheRoomsMarkers) {
  const FHideCase& Case = GetParam();
  ASSERT_TRUE(StartLevel(Case.Actors.get<std::vector<json>>()));
  std::string DestroyedName;
  if (Case.DestroyedActor) {
    AActor* Doomed = FindActor(Case.DestroyedActor);
    ASSERT_NE(Doomed, nullptr);
    // No frame is ticked here between the destruction and the click, so the actor is still pending
    // kill when the markers are gathered.
    Doomed->Destroy();
    // The dot ends the actor's name, so "rotto." matches the components of that actor and not
    // those of one whose name merely begins the same way.
    DestroyedName = std::string(Case.DestroyedActor) + ".";
  }
  // Taken after the level start and the destruction, so that the changes they cause are not read
  // as effects of the click.
  uint64 Cursor = FEngine::Get().GetChangeTrace().End();
  ASSERT_TRUE(ClickComponent("punto.segnaletica"));

  for (const FExpected& Expected : Case.Expected) {
    auto* Component = FindComponent<USceneComponent>(Expected.Component);
    ASSERT_NE(Component, nullptr) << Expected.Component;
    // The flag is the component's own and does not follow the parent: "cartellone.freccia" hangs
    // under a hidden marker and still has to report true.
    EXPECT_EQ(Component->IsVisible(), Expected.bVisible) << Expected.Component;
    if (auto* Primitive = Cast<UPrimitiveComponent>(Component)) {
      EXPECT_EQ(Primitive->IsQueryCollisionEnabled(), Expected.bCollides) << Expected.Component;
    }
  }
  // The component of a destroyed actor is not looked up again; the trace shows instead that
  // nothing of it was changed. Rows without a destroyed actor pass through with no check.
  for (const FChange& Change : FEngine::Get().GetChangeTrace().ReadSince(Cursor)) {
    if (!DestroyedName.empty()) {
      EXPECT_FALSE(Change.Subject.starts_with(DestroyedName)) << Change.Subject;
    }
  }
}

// The row's name becomes part of the test name, so it has to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Worlds, HideAllMarkersTest, ::testing::ValuesIn(Cases()),
                         [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
}  // namespace MarkerTest
