// The ten finish panels on the screen: their frame, the groups and buttons that stay collapsed,
// the close caption's hover, separate trees over one class, and the close.

#include <set>

#include "Engine/BillboardComponent.h"
#include "Engine/World.h"
#include "PanelFixture.h"
#include "UMG/Border.h"
#include "UMG/WidgetTree.h"

using namespace PanelTest;

namespace {

// The frame of each panel: its background and whether its second group shows.
struct FExpectedFrame {
  const char* Class;
  float BackgroundAlpha;
  bool bSecondGroupShown;
};

const FExpectedFrame Frames[] = {
    {Armadio, 0.7f, true},       {Comodino, 0.7f, true},  {LettoMatrimoniale, 0.8f, false},
    {LettoSingolo, 0.8f, false}, {Testata, 0.7f, true},   {Generico, 0.7f, true},
    {Portavaligia, 0.8f, true},  {Scrivania, 0.8f, true}, {Sedia, 0.8f, false},
    {Specchiera, 0.8f, false},
};

std::string TextOf(const UWidget* Widget) {
  const auto* Text = Cast<UTextBlock>(Widget);
  return Text ? Text->GetText().ToString() : std::string("?");
}

class FinishPanelTest : public FPanelFixture {};

// Every panel: "Personalizza" over its groups, "Chiudi Menu" under them, a black background of
// its own opacity, the second group only where it has finishes or is the generic panel's.
TEST_F(FinishPanelTest, FrameOfEveryPanel) {
  for (const FExpectedFrame& Expected : Frames) {
    SCOPED_TRACE(Expected.Class);
    UFinishPanelWidget* Panel = OpenPanel(Expected.Class);
    ASSERT_NE(Panel, nullptr);
    EXPECT_EQ(TextOf(FindShown("menu_name")), "Personalizza");
    EXPECT_EQ(TextOf(FindShown("testo_chiudi")), "Chiudi Menu");
    EXPECT_TRUE(IsShown("testo_oggetto01"));
    EXPECT_EQ(IsShown("testo_oggetto02"), Expected.bSecondGroupShown);
    EXPECT_EQ(IsShown("UniformGridPanel"), Expected.bSecondGroupShown);
    const auto* Background = Cast<UBorder>(FindShown("sidebar1_background_1"));
    ASSERT_NE(Background, nullptr);
    EXPECT_EQ(Background->BrushColor, (FLinearColor{0, 0, 0, Expected.BackgroundAlpha}));
    EXPECT_TRUE(LogProblems().empty()) << EngineTest::Describe(LogProblems());
    Panel->RemoveFromParent();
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
  std::vector<std::string> Mirror = {ButtonName(1, 9), ButtonName(1, 10)};
  Mirror.insert(Mirror.end(), Group2.begin(), Group2.end());
  const FCase Cases[] = {
      {LettoMatrimoniale, Group2},
      {Specchiera, Mirror},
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
