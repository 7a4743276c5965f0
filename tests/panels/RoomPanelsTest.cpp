// The finish panels in the two rooms: every furniture marker names its panel class, and every
// part and slot that a panel sets is on a mesh of the room.

#include <map>
#include <utility>
#include <vector>

#include "Engine/StaticMeshComponent.h"
#include "Engine/World.h"
#include "asset_data/Interazioni/animazione/animazione.h"
#include "asset_data/Interazioni/cambiomateriale/cambiomateriale.h"
#include "support/EngineFixture.h"

namespace {

// Strings at namespace scope are built in the order they are written, so Modelli must stay above
// the paths that begin with it. The finished strings are both the keys of PanelParts and the
// values compared with GetPathName, so each must match the class path exactly.
const std::string Modelli = "/Game/asset_scene/modelli/";
const std::string Armadio = Modelli + "armadio/a_armadio_widget.a_armadio_widget_C";
const std::string Comodino = Modelli + "a_comodino_widget.a_comodino_widget_C";
const std::string LettoMatrimoniale =
    Modelli + "a_lettomatrimoniale_widget.a_lettomatrimoniale_widget_C";
const std::string LettoSingolo = Modelli + "a_lettosingolo_widget.a_lettosingolo_widget_C";
const std::string Testata = Modelli + "a_testata_widget.a_testata_widget_C";
const std::string Portavaligia = Modelli + "a_portavaligia_widget.a_portavaligia_widget_C";
const std::string Scrivania = Modelli + "a_scrivania_widget.a_scrivania_widget_C";
const std::string Sedia = Modelli + "a_sedia_widget.a_sedia_widget_C";
const std::string Specchiera = Modelli + "a_specchiera_widget.a_specchiera_widget_C";
const std::string Generico =
    "/Game/asset_data/Interazioni/cambiomateriale/cambiomateriale_widget."
    "cambiomateriale_widget_C";

using FParts = std::vector<std::pair<const char*, int32>>;  // part tag, material slot

// The parts and slots that each panel's finishes set.
const std::map<std::string, FParts> PanelParts = {
    {Armadio, {{"a_armadio_struttura", 0}, {"a_armadio_ante", 0}}},
    {Comodino, {{"a_comodino", 0}, {"a_comodino", 1}}},
    {LettoMatrimoniale, {{"a_lettomatrimoniale", 1}}},
    {LettoSingolo, {{"a_lettosingolo", 1}}},
    {Testata, {{"a_testata", 0}, {"a_testata", 1}}},
    {Portavaligia, {{"a_portavaligia", 0}, {"a_portavaligia", 1}}},
    {Scrivania, {{"a_scrivania", 0}, {"a_scrivania", 1}}},
    {Sedia, {{"a_sedia", 1}}},
    {Specchiera, {{"a_specchiera", 0}}},
    {Generico, {}},
};

struct FRoom {
  const char* Map;
  // Every marker actor of the room that opens a panel, with the class it opens.
  std::map<std::string, std::string> Markers;
};

// The rooms differ only in the bed: navigazione01 has letto opening LettoMatrimoniale,
// navigazione02 has letto1 opening LettoSingolo. The other eight markers are the same in both.
const FRoom Rooms[] = {
    {"navigazione01",
     {{"armadio", Armadio},
      {"letto", LettoMatrimoniale},
      {"testata", Testata},
      {"comodino", Comodino},
      {"scrivania", Scrivania},
      {"sedia", Sedia},
      {"specchiera", Specchiera},
      {"portavaligia", Portavaligia},
      {"poltrona", Generico}}},
    {"navigazione02",
     {{"armadio", Armadio},
      {"letto1", LettoSingolo},
      {"testata", Testata},
      {"comodino", Comodino},
      {"scrivania", Scrivania},
      {"sedia", Sedia},
      {"specchiera", Specchiera},
      {"portavaligia", Portavaligia},
      {"poltrona", Generico}}},
};

class RoomPanelsTest : public EngineTest::FEngineFixture {
 protected:
  std::string StartMap() const override { return Map; }

  // The panel class that a marker actor holds, or null for an actor that opens none.
  static UClass* PanelClassOf(AActor* Actor) {
    // Two marker classes hold their panel class under different property names, so each is tried
    // in turn. A marker whose property is unset gives null and counts as opening no panel.
    if (auto* FinishPoint = Cast<cambiomateriale_C>(Actor)) return FinishPoint->Scegli_widget;
    if (auto* Wardrobe = Cast<animazione_C>(Actor)) return Wardrobe->Scegli_il_Widget;
    return nullptr;
  }

  std::string Map = "navigazione01";
};

TEST_F(RoomPanelsTest, EveryFurnitureMarkerNamesItsPanelAndThePanelsPartsAreInTheRoom) {
  for (const FRoom& Room : Rooms) {
    SCOPED_TRACE(Room.Map);
    // The engine stops before Map changes and starts again after it, so StartMap answers with this
    // room's name. The MapName check then proves that the right room is loaded.
    StopEngine();
    Map = Room.Map;
    ASSERT_TRUE(StartEngine());
    ASSERT_EQ(MapName(), Room.Map);
    std::map<std::string, std::string> Found;
    for (AActor* Actor : World()->GetActors()) {
      if (UClass* Panel = PanelClassOf(Actor)) Found[Actor->GetName()] = Panel->GetPathName();
    }
    // Whole maps are compared, so an unlisted marker fails as surely as a missing one or a wrong
    // class.
    EXPECT_EQ(Found, Room.Markers);
    // This walks the expected markers, not the found ones, so parts are still checked when a
    // marker is missing. The lookup with at throws for a panel without a row, which is why
    // Generico has an empty one.
    for (const auto& [Marker, Panel] : Room.Markers) {
      for (const auto& [Tag, Slot] : PanelParts.at(Panel)) {
        bool bFound = false;
        for (AActor* Actor : World()->GetActorsWithTag(FName("interazione"))) {
          for (UActorComponent* Component :
               Actor->GetComponentsByTag(UStaticMeshComponent::StaticClass(), FName(Tag))) {
            auto* Mesh = Cast<UStaticMeshComponent>(Component);
            // Slots count from zero: slot 1 needs a mesh with at least two materials. One suitable
            // mesh on any tagged actor is enough, and a component without a mesh asset does not
            // count.
            bFound = bFound || (Mesh->GetStaticMesh() && Mesh->GetNumMaterials() > Slot);
          }
        }
        EXPECT_TRUE(bFound) << Marker << ": no mesh with " << Tag << " and slot " << Slot;
      }
    }
  }
}

}  // namespace
