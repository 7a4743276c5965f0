// The ten finish panels as a visitor reaches them: a finish point's marker is clicked in a
// small room, its panel comes onto the screen, every swatch is clicked through the hit rule, and
// the room's meshes show the finish on their part and slot.

#include <map>

#include "../scene/MarkerLevelFixture.h"
#include "Engine/Assets.h"
#include "PanelFixture.h"
#include "UMG/Button.h"
#include "UMG/Image.h"
#include "UMG/TextBlock.h"
#include "asset_scene/modelli/FinishPanelWidget.h"

namespace {

using namespace MarkerTest;
using PanelTest::ButtonName;
using PanelTest::ShownPanel;

// What a group shows, written from the finish lists of the furniture maker's range; no part
// means its buttons carry no finish.
struct FExpectedGroup {
  const char* Title;
  const char* PartTag;
  int32 Slot;
  std::vector<const char*> Labels;  // buttons 01 on; the rest are collapsed and inert
};

struct FExpectedPanel {
  const char* Class;
  FExpectedGroup Groups[2];
};

const std::vector<const char*> Woods = {"K516", "K512",    "K514",   "K518",
                                        "K536", "BSporco", "Bianco", "Tortora"};
const std::vector<const char*> WoodsK518First = {"K518", "K512",    "K514",   "K516",
                                                 "K536", "BSporco", "Bianco", "Tortora"};
const std::vector<const char*> Leathers = {"EP263",  "EP2419", "EP2275", "EP2946", "EP3068",
                                           "EP3172", "EP5214", "EP5396", "EP817",  "EP342"};

std::string PanelPath(const std::string& Asset) {
  return "/Game/asset_scene/modelli/" + Asset + "." + Asset.substr(Asset.rfind('/') + 1) + "_C";
}
const std::string Generic =
    "/Game/asset_data/Interazioni/cambiomateriale/cambiomateriale_widget.cambiomateriale_widget_C";

const std::map<std::string, FExpectedPanel> Panels = {
    {PanelPath("armadio/a_armadio_widget"),
     {"armadio",
      {{"Armadio", "a_armadio_struttura", 0, Woods},
       {"Armadio Ante", "a_armadio_ante", 0, WoodsK518First}}}},
    {PanelPath("a_comodino_widget"),
     {"comodino",
      {{"Comodino", "a_comodino", 0, Woods},
       {"Comodino Cassetto", "a_comodino", 1, WoodsK518First}}}},
    {PanelPath("a_lettomatrimoniale_widget"),
     {"letto matrimoniale",
      {{"Sponda Letto", "a_lettomatrimoniale", 1, Leathers}, {"Oggetto 02", nullptr, 0, {}}}}},
    {PanelPath("a_lettosingolo_widget"),
     {"letto singolo",
      {{"Sponda Letto", "a_lettosingolo", 1, Leathers}, {"Oggetto 02", nullptr, 0, {}}}}},
    {PanelPath("a_testata_widget"),
     {"testata",
      {{"Testiera Letto Esterno", "a_testata", 0, WoodsK518First},
       {"Testiera Letto Interno", "a_testata", 1, Woods}}}},
    {Generic, {"generico", {{"Oggetto 01", nullptr, 0, {}}, {"Oggetto 02", nullptr, 0, {}}}}},
    {PanelPath("a_portavaligia_widget"),
     {"portavaligia",
      {{"Portavaligia Appoggio", "a_portavaligia", 0, Woods},
       {"Portavaligia Schienale", "a_portavaligia", 1, WoodsK518First}}}},
    {PanelPath("a_scrivania_widget"),
     {"scrivania",
      {{"Scrivania", "a_scrivania", 0, Woods},
       {"Scrivania Anta", "a_scrivania", 1, WoodsK518First}}}},
    {PanelPath("a_sedia_widget"),
     {"sedia", {{"Sedia", "a_sedia", 1, Leathers}, {"Oggetto 02", nullptr, 0, {}}}}},
    {PanelPath("a_specchiera_widget"),
     {"specchiera", {{"Appendiabiti", "a_specchiera", 0, Woods}, {"Oggetto 02", nullptr, 0, {}}}}},
};

// The asset name of a finish from its label: "K516" the wood k516, "BSporco" the tint
// biancosporco, "EP263" the eco-leather ecopelle263.
std::string FinishAsset(const std::string& Label) {
  if (Label == "BSporco") return "biancosporco";
  if (Label == "Bianco" || Label == "Tortora")
    return std::string(1, char(Label[0] + 32)) + Label.substr(1);
  if (Label.starts_with("EP")) return "ecopelle" + Label.substr(2);
  return "k" + Label.substr(1);
}

std::string MaterialOf(const UMeshComponent* Mesh, int32 Slot) {
  const UMaterialInterface* Material = Mesh ? Mesh->GetMaterial(Slot) : nullptr;
  return Material ? Material->GetName() : "none";
}

// The label that the grid lists right before the button.
std::string LabelOf(const UButton* Button) {
  const UPanelWidget* Grid = Button && Button->Slot ? Button->Slot->Parent : nullptr;
  if (!Grid) return "?";
  for (size_t Index = 1; Index < Grid->Slots.size(); ++Index) {
    if (Grid->Slots[Index]->Content != Button) continue;
    const auto* Label = Cast<UTextBlock>(Grid->Slots[Index - 1]->Content);
    return Label ? Label->GetText().ToString() : "?";
  }
  return "?";
}

std::string SwatchOf(const UButton* Button) {
  const UPanelSlot* Slot = Button && !Button->Slots.empty() ? Button->Slots[0] : nullptr;
  const auto* Image = Slot ? Cast<UImage>(Slot->Content) : nullptr;
  const UObject* Texture = Image ? Image->Brush.GetResourceObject() : nullptr;
  return Texture ? Texture->GetName() : "none";
}

json Part(const char* Tag) {
  return {{"class", "StaticMeshComponent"},
          {"mesh", "/Game/asset_scene/modelli/comodino/a_comodino.a_comodino"},
          {"tags", {Tag}}};
}

class FinishPanelVisitTest : public FMarkerLevelFixture {
 protected:
  // A room with the finish point in front of the player, holding the panel class, and behind
  // the player a piece of furniture whose parts carry the panel's part tags, and another piece.
  bool StartRoom(const std::string& PanelClass, const FExpectedPanel& Expected) {
    json Parts = json::object();
    for (int32 Group = 0; Group < 2; ++Group) {
      if (const char* Tag = Expected.Groups[Group].PartTag) {
        Parts["parte" + std::to_string(Group + 1)] = Part(Tag);
      }
    }
    json Furniture = Placed("/Script/Engine.Actor", "mobile", {-400, 0, 0}, Parts);
    Furniture["tags"] = {"interazione"};
    json Other =
        Placed("/Script/Engine.Actor", "altro", {-400, 300, 0}, {{"estraneo", Part("a_estraneo")}});
    Other["tags"] = {"interazione"};
    return StartLevel({Placed("cambiomateriale", "punto", {400, 0, 0}, json::object(),
                              {{"Scegli widget", PanelClass}}),
                       Furniture, Other});
  }
};

// Every button of every panel: its label, its swatch and the material it puts on its part and
// slot name the same finish, and it leaves the other slot and every other part alone.
TEST_F(FinishPanelVisitTest, EveryButtonOfEveryPanelThroughItsMarker) {
  for (const auto& [PanelClass, Expected] : Panels) {
    SCOPED_TRACE(Expected.Class);
    ASSERT_TRUE(StartRoom(PanelClass, Expected));
    ASSERT_TRUE(ClickComponent("punto.segnaletica"));
    UFinishPanelWidget* Panel = ShownPanel();
    ASSERT_NE(Panel, nullptr);
    EXPECT_EQ(Panel->GetClass()->GetPathName(), PanelClass);
    auto* Estraneo = FindComponent<UStaticMeshComponent>("altro.estraneo");
    ASSERT_NE(Estraneo, nullptr);
    const std::string EstraneoBefore = MaterialOf(Estraneo, 0);
    for (int32 Group = 1; Group <= 2; ++Group) {
      const FExpectedGroup& Spec = Expected.Groups[Group - 1];
      SCOPED_TRACE(Spec.Title);
      auto* Title = Cast<UTextBlock>(
          Panel->GetWidgetFromName(FName(Group == 1 ? "testo_oggetto01" : "testo_oggetto02")));
      ASSERT_NE(Title, nullptr);
      EXPECT_EQ(Title->GetText().ToString(), Spec.Title);
      auto* Mesh = FindComponent<UStaticMeshComponent>("mobile.parte" + std::to_string(Group));
      for (int32 Position = 1; Position <= 10; ++Position) {
        SCOPED_TRACE(Position);
        UButton* Button = Panel->FinishButton(Group, Position);
        ASSERT_NE(Button, nullptr);
        if (Position > int32(Spec.Labels.size())) {
          EXPECT_EQ(SwatchOf(Button), "cambiomateriale_placeholder");
          continue;
        }
        ASSERT_NE(Mesh, nullptr);
        const std::string Label = Spec.Labels[size_t(Position - 1)];
        const std::string Finish = FinishAsset(Label);
        EXPECT_EQ(LabelOf(Button), Label);
        EXPECT_EQ(SwatchOf(Button), Finish + "_placeholder");
        const std::string OtherSlotBefore = MaterialOf(Mesh, 1 - Spec.Slot);
        ASSERT_TRUE(Click(ButtonName(Group, Position)));
        EXPECT_EQ(MaterialOf(Mesh, Spec.Slot), Finish);
        EXPECT_EQ(MaterialOf(Mesh, 1 - Spec.Slot), OtherSlotBefore);
      }
    }
    EXPECT_EQ(MaterialOf(Estraneo, 0), EstraneoBefore);
    EXPECT_EQ(ShownPanel(), Panel) << "finish clicks leave the panel open";
    ASSERT_TRUE(Click("pulsante_chiudimenu"));
    EXPECT_EQ(ShownPanel(), nullptr);
    EXPECT_TRUE(FindComponent<UStaticMeshComponent>("punto.segnaletica")->IsVisible());
    FViewportInput::Get().ReleaseAll();
    EngineLoop::Exit();
    bStarted = false;
  }
}

}  // namespace
