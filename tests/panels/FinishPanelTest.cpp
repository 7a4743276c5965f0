// The ten finish panels as a visitor sees and uses them: every button's label, swatch, material
// and part, the groups that stay collapsed, the close caption's hover, and the close.

#include <set>

#include "Engine/BillboardComponent.h"
#include "Engine/World.h"
#include "PanelFixture.h"
#include "UMG/Border.h"
#include "UMG/Image.h"
#include "UMG/PanelWidget.h"
#include "UMG/UniformGridPanel.h"
#include "UMG/WidgetTree.h"

using namespace PanelTest;

namespace {

// What a group shows, written from the finish lists of the furniture maker's range; no label
// means the button carries no finish.
struct FExpectedGroup {
  const char* Title;
  const char* PartTag;  // null: the group is collapsed and its buttons change nothing
  int32 Slot;
  std::vector<const char*> Labels;  // buttons 01 on; the rest are collapsed and inert
};

struct FExpectedPanel {
  const char* Class;
  FExpectedGroup Groups[2];
  float BackgroundAlpha;
};

const std::vector<const char*> Woods = {"K516", "K512",    "K514",   "K518",
                                        "K536", "BSporco", "Bianco", "Tortora"};
const std::vector<const char*> WoodsK518First = {"K518", "K512",    "K514",   "K516",
                                                 "K536", "BSporco", "Bianco", "Tortora"};
const std::vector<const char*> Leathers = {"EP263",  "EP2419", "EP2275", "EP2946", "EP3068",
                                           "EP3172", "EP5214", "EP5396", "EP817",  "EP342"};

const FExpectedPanel Panels[] = {
    {Armadio,
     {{"Armadio", "a_armadio_struttura", 0, Woods},
      {"Armadio Ante", "a_armadio_ante", 0, WoodsK518First}},
     0.7f},
    {Comodino,
     {{"Comodino", "a_comodino", 0, Woods}, {"Comodino Cassetto", "a_comodino", 1, WoodsK518First}},
     0.7f},
    {LettoMatrimoniale,
     {{"Sponda Letto", "a_lettomatrimoniale", 1, Leathers}, {"Oggetto 02", nullptr, 0, {}}},
     0.8f},
    {LettoSingolo,
     {{"Sponda Letto", "a_lettosingolo", 1, Leathers}, {"Oggetto 02", nullptr, 0, {}}},
     0.8f},
    {Testata,
     {{"Testiera Letto Esterno", "a_testata", 0, WoodsK518First},
      {"Testiera Letto Interno", "a_testata", 1, Woods}},
     0.7f},
    {Generico, {{"Oggetto 01", nullptr, 0, {}}, {"Oggetto 02", nullptr, 0, {}}}, 0.7f},
    {Portavaligia,
     {{"Portavaligia Appoggio", "a_portavaligia", 0, Woods},
      {"Portavaligia Schienale", "a_portavaligia", 1, WoodsK518First}},
     0.8f},
    {Scrivania,
     {{"Scrivania", "a_scrivania", 0, Woods}, {"Scrivania Anta", "a_scrivania", 1, WoodsK518First}},
     0.8f},
    {Sedia, {{"Sedia", "a_sedia", 1, Leathers}, {"Oggetto 02", nullptr, 0, {}}}, 0.8f},
    {Specchiera,
     {{"Appendiabiti", "a_specchiera", 0, Woods}, {"Oggetto 02", nullptr, 0, {}}},
     0.8f},
};

std::string TextOf(const UWidget* Widget) {
  const auto* Text = Cast<UTextBlock>(Widget);
  return Text ? Text->GetText().ToString() : std::string("?");
}

// The label that the grid lists right before the button, if it is a text.
std::string LabelOf(const UButton* Button) {
  const UPanelWidget* Grid = Button && Button->Slot ? Button->Slot->Parent : nullptr;
  if (!Grid) return "?";
  for (size_t Index = 1; Index < Grid->Slots.size(); ++Index) {
    if (Grid->Slots[Index]->Content == Button) return TextOf(Grid->Slots[Index - 1]->Content);
  }
  return "?";
}

std::string SwatchOf(const UButton* Button) {
  const UPanelSlot* Slot = Button && !Button->Slots.empty() ? Button->Slots[0] : nullptr;
  const auto* Image = Slot ? Cast<UImage>(Slot->Content) : nullptr;
  const UObject* Texture = Image ? Image->Brush.GetResourceObject() : nullptr;
  return Texture ? Texture->GetName() : "none";
}

class FinishPanelTest : public FPanelFixture {};

// Every button of every panel: its label, its swatch and the material it puts on its part and
// slot name the same finish, and it leaves the other slot and every other part alone.
TEST_F(FinishPanelTest, EveryButtonOfEveryPanel) {
  for (const FExpectedPanel& Expected : Panels) {
    SCOPED_TRACE(Expected.Class);
    AActor* Furniture = SpawnFurniture("mobile");
    AddPart(SpawnFurniture("altro"), "estraneo", {"a_estraneo"});
    UFinishPanelWidget* Panel = OpenPanel(Expected.Class);
    ASSERT_NE(Panel, nullptr);
    EXPECT_EQ(TextOf(FindShown("menu_name")), "Personalizza");
    EXPECT_EQ(TextOf(FindShown("testo_chiudi")), "Chiudi Menu");
    const auto* Background = Cast<UBorder>(FindShown("sidebar1_background_1"));
    ASSERT_NE(Background, nullptr);
    EXPECT_FLOAT_EQ(Background->BrushColor.A, Expected.BackgroundAlpha);
    for (int32 Group = 1; Group <= 2; ++Group) {
      const FExpectedGroup& Spec = Expected.Groups[Group - 1];
      SCOPED_TRACE(Spec.Title);
      const char* TitleName = Group == 1 ? "testo_oggetto01" : "testo_oggetto02";
      const bool bGroupShown = Spec.PartTag || std::string(Expected.Class) == Generico;
      EXPECT_EQ(IsShown(TitleName), bGroupShown);
      EXPECT_EQ(TextOf(Panel->GetWidgetFromName(FName(TitleName))), Spec.Title);
      for (int32 Position = 1; Position <= 10; ++Position) {
        SCOPED_TRACE(Position);
        const std::string Name = ButtonName(Group, Position);
        const bool bFinish = Position <= int32(Spec.Labels.size());
        UButton* Button = Panel->FinishButton(Group, Position);
        ASSERT_NE(Button, nullptr);
        EXPECT_EQ(Panel->GetWidgetFromName(FName(Name)), Button);
        if (!bFinish) {
          // Unconfigured: shown only in the generic panel, where it changes nothing.
          EXPECT_EQ(IsShown(Name), std::string(Expected.Class) == Generico);
          EXPECT_TRUE(SwatchOf(Button) == "cambiomateriale_placeholder") << SwatchOf(Button);
          continue;
        }
        const std::string Finish = FinishAssetName(Spec.Labels[size_t(Position - 1)]);
        EXPECT_EQ(LabelOf(Button), Spec.Labels[size_t(Position - 1)]);
        EXPECT_EQ(SwatchOf(Button), Finish + "_placeholder");
        UStaticMeshComponent* Part = AddPart(Furniture, Name.c_str(), {Spec.PartTag});
        UStaticMeshComponent* Other = AddPart(Furniture, (Name + "_altro").c_str(), {"a_altro"});
        ASSERT_TRUE(ClickButton(Group, Position));
        EXPECT_EQ(MaterialName(Part, Spec.Slot), Finish);
        EXPECT_EQ(MaterialName(Part, 1 - Spec.Slot), "none");
        EXPECT_EQ(MaterialName(Other, 0), "none");
        Part->ComponentTags.clear();
      }
    }
    EXPECT_TRUE(LogProblems().empty()) << EngineTest::Describe(LogProblems());
    Panel->RemoveFromParent();
    for (AActor* Actor : World()->GetActorsWithTag(FName("interazione"))) Actor->Destroy();
    TickFrames(1);
  }
}

// The column stands flush with the right edge, 640 wide and full height, at any window size.
TEST_F(FinishPanelTest, ColumnAtTheRightEdge) {
  for (FIntPoint Resolution : {FIntPoint{1920, 1080}, FIntPoint{1280, 720}}) {
    FEngine::Get().SetSystemResolution(Resolution);
    UFinishPanelWidget* Panel = OpenPanel(Comodino);
    ASSERT_NE(Panel, nullptr);
    const std::optional<FGeometry> Column =
        FGameViewport::Get().GetWidgetGeometry(FindShown("pannello_menu01"));
    ASSERT_TRUE(Column);
    const FVector2D Screen = FGameViewport::Get().GetLayoutSize();
    EXPECT_FLOAT_EQ(Column->Size.X, 640);
    EXPECT_FLOAT_EQ(Column->Position.X + Column->Size.X, Screen.X);
    EXPECT_FLOAT_EQ(Column->Position.Y, 0);
    EXPECT_FLOAT_EQ(Column->Size.Y, Screen.Y);
    Panel->RemoveFromParent();
  }
}

// Over the whole column, the hit rule finds only the buttons that are shown: no button of a
// collapsed group and no collapsed button 09 or 10.
TEST_F(FinishPanelTest, CollapsedButtonsCannotBeClicked) {
  struct FCase {
    const char* Class;
    std::vector<std::string> Unreachable;
  };
  std::vector<std::string> Group2;
  for (int32 Position = 1; Position <= 10; ++Position) Group2.push_back(ButtonName(2, Position));
  const FCase Cases[] = {
      {LettoMatrimoniale, Group2},
      {Sedia, Group2},
      {Armadio, {ButtonName(1, 9), ButtonName(1, 10), ButtonName(2, 9), ButtonName(2, 10)}},
      {Scrivania, {ButtonName(1, 9), ButtonName(1, 10), ButtonName(2, 9), ButtonName(2, 10)}},
  };
  for (const FCase& Case : Cases) {
    SCOPED_TRACE(Case.Class);
    UFinishPanelWidget* Panel = OpenPanel(Case.Class);
    ASSERT_NE(Panel, nullptr);
    const FVector2D Screen = FGameViewport::Get().GetLayoutSize();
    std::set<std::string> Reached;
    for (float X = Screen.X - 640; X <= Screen.X; X += 5) {
      for (float Y = 0; Y <= Screen.Y; Y += 5) {
        if (UButton* Button = FGameViewport::Get().HitTest({X, Y}).Button) {
          Reached.insert(Button->GetName());
        }
      }
    }
    EXPECT_TRUE(Reached.contains("pulsante_chiudimenu"));
    EXPECT_TRUE(Reached.contains(ButtonName(1, 1)));
    for (const std::string& Name : Case.Unreachable) {
      EXPECT_FALSE(Reached.contains(Name)) << Name;
      EXPECT_FALSE(IsShown(Name)) << Name;
      EXPECT_FALSE(Click(Name)) << Name;
    }
    Panel->RemoveFromParent();
  }
}

// "Chiudi Menu" is red under the pointer and white again when it leaves; a new panel starts
// white.
TEST_F(FinishPanelTest, CloseCaptionHover) {
  auto Caption = [](UFinishPanelWidget* Panel) {
    return Panel->testo_chiudi->ColorAndOpacity.GetSpecifiedColor();
  };
  UFinishPanelWidget* Panel = OpenPanel(Testata);
  ASSERT_NE(Panel, nullptr);
  EXPECT_EQ(Caption(Panel), FLinearColor(1, 1, 1, 1));
  ASSERT_TRUE(PointAt("pulsante_chiudimenu"));
  TickFrames(1);
  EXPECT_EQ(Caption(Panel), FLinearColor(1, 0, 0, 1));
  PointAway();
  TickFrames(1);
  EXPECT_EQ(Caption(Panel), FLinearColor(1, 1, 1, 1));
  ASSERT_TRUE(PointAt("pulsante_chiudimenu"));
  ClickHere();
  EXPECT_FALSE(Panel->IsInViewport());
  // Nothing refers to the closed panel: the end of the frame frees it.
  const FWeakObjectPtr Closed(Panel);
  TickFrames(1);
  EXPECT_EQ(Closed.Get(), nullptr);
  PointAway();
  UFinishPanelWidget* Next = OpenPanel(Testata);
  ASSERT_NE(Next, nullptr);
  EXPECT_EQ(Caption(Next), FLinearColor(1, 1, 1, 1));
}

// Two openings give two panels with trees of their own; the class and its template are built
// once.
TEST_F(FinishPanelTest, EachPanelHasItsOwnTreeAndTheClassIsBuiltOnce) {
  UFinishPanelWidget* First = OpenPanel(LettoMatrimoniale);
  ASSERT_NE(First, nullptr);
  auto* Class = Cast<UDynamicClass>(First->GetClass());
  ASSERT_NE(Class, nullptr);
  ASSERT_FALSE(Class->MiscConvertedSubobjects.empty());
  UObject* Template = Class->MiscConvertedSubobjects[0];
  const size_t Subobjects = Class->MiscConvertedSubobjects.size();
  const size_t Bindings = Class->DynamicBindingObjects.size();
  // Kept for the comparison below: a removed panel is otherwise freed at the next collection.
  First->AddToRoot();
  First->RemoveFromParent();
  UFinishPanelWidget* Second = OpenPanel(LettoMatrimoniale);
  ASSERT_NE(Second, nullptr);
  EXPECT_EQ(Second->GetClass(), Class);
  EXPECT_EQ(Class->MiscConvertedSubobjects.size(), Subobjects);
  EXPECT_EQ(Class->MiscConvertedSubobjects[0], Template);
  EXPECT_EQ(Class->DynamicBindingObjects.size(), Bindings);
  ASSERT_NE(First->WidgetTree, nullptr);
  ASSERT_NE(Second->WidgetTree, nullptr);
  EXPECT_NE(First->WidgetTree, Second->WidgetTree);
  EXPECT_NE(First->WidgetTree, Template);
  for (int32 Position = 1; Position <= 10; ++Position) {
    EXPECT_EQ(First->FinishButton(1, Position)->GetOuter(), First->WidgetTree);
    EXPECT_EQ(Second->FinishButton(1, Position)->GetOuter(), Second->WidgetTree);
  }
  EXPECT_EQ(Second->pulsante_chiudimenu->GetOuter(), Second->WidgetTree);
  EXPECT_EQ(Second->testo_chiudi->GetOuter(), Second->WidgetTree);
  First->RemoveFromRoot();
}

// The close: the panel leaves the screen before any marker changes; then every "segnaletica"
// static mesh of every "interazione" actor is visible and collidable, its own flag only.
TEST_F(FinishPanelTest, CloseRemovesThePanelThenShowsEveryMarker) {
  AActor* Furniture = SpawnFurniture("armadio");
  UStaticMeshComponent* Marker = AddPart(Furniture, "segnaletica01", {"segnaletica"});
  UStaticMeshComponent* Below = AddPart(Furniture, "alone", {});
  AttachComponentToParent(Below, Marker, EAttachmentRule::KeepRelative,
                          EAttachmentRule::KeepRelative, EAttachmentRule::KeepRelative, false);
  auto* NotAMesh = AddPart<UBillboardComponent>(Furniture, "icona", {"segnaletica"});
  UStaticMeshComponent* Outsider =
      AddPart(SpawnFurniture("metriquadri", {}), "pulsante", {"segnaletica"});
  for (UPrimitiveComponent* Component :
       std::initializer_list<UPrimitiveComponent*>{Marker, Below, NotAMesh, Outsider}) {
    Component->SetVisibility(false, false);
    Component->SetCollisionEnabled(ECollisionEnabled::NoCollision);
  }
  UFinishPanelWidget* Panel = OpenPanel(Armadio);
  ASSERT_NE(Panel, nullptr);
  ASSERT_TRUE(PointAt("pulsante_chiudimenu"));
  TickFrames(1);
  uint64 Cursor = Trace().End();
  ClickHere();
  EXPECT_FALSE(Panel->IsInViewport());
  EXPECT_TRUE(Marker->IsVisible());
  EXPECT_EQ(Marker->GetCollisionEnabled(), ECollisionEnabled::QueryAndPhysics);
  EXPECT_FALSE(Below->IsVisible());
  EXPECT_FALSE(NotAMesh->IsVisible());
  EXPECT_FALSE(Outsider->IsVisible());
  EXPECT_EQ(Outsider->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
  std::vector<FChange> Changes;
  for (const FChange& Change : Trace().ReadSince(Cursor)) {
    if (Change.Kind != EChangeKind::TextColor) Changes.push_back(Change);
  }
  ASSERT_EQ(Changes.size(), 3u);
  EXPECT_EQ(Changes[0].Kind, EChangeKind::ViewportRemove);
  EXPECT_EQ(Changes[0].Object.Get(), Panel);
  EXPECT_EQ(Changes[1].Kind, EChangeKind::ComponentVisibility);
  EXPECT_EQ(Changes[1].Object.Get(), Marker);
  EXPECT_EQ(Changes[2].Kind, EChangeKind::Collision);
  EXPECT_EQ(Changes[2].Object.Get(), Marker);
  // Nothing refers to the closed panel: the end of the frame frees it.
  const FWeakObjectPtr Closed(Panel);
  TickFrames(1);
  EXPECT_EQ(Closed.Get(), nullptr);
  // The removed panel gets no further click.
  EXPECT_FALSE(Click("pulsante_chiudimenu"));
}

}  // namespace
