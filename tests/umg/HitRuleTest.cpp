#include <gtest/gtest.h>

#include "WidgetTestSupport.h"

using namespace UMGTest;
using V = ESlateVisibility;

namespace {

// A screen with a picture, then a full-screen box holding an overlay, a canvas and two buttons
// at the same place (the second added later, so on top), each with a label.
struct FOverlappingButtons {
  UUserWidget* Screen = nullptr;
  UHorizontalBox* Panel = nullptr;
  UButton* First = nullptr;
  UButton* Second = nullptr;
  UCanvasPanelSlot* FirstSlot = nullptr;
  UImage* Picture = nullptr;
  UCanvasPanel* Inner = nullptr;

  explicit FOverlappingButtons(int32 ZOrder = 0) {
    UCanvasPanel* Canvas = nullptr;
    Screen = MakeScreen(&Canvas);
    UWidgetTree* Tree = Screen->WidgetTree;
    UCanvasPanelSlot* Slot = nullptr;
    std::tie(Picture, Slot) = AddWidget<UImage, UCanvasPanelSlot>(Tree, Canvas, "immagine");
    PlaceOnCanvas(Slot, FAnchors(0, 0, 0, 0), FMargin(500, 500, 100, 100));
    std::tie(Panel, Slot) = AddWidget<UHorizontalBox, UCanvasPanelSlot>(Tree, Canvas, "pannello");
    PlaceOnCanvas(Slot, FAnchors(0, 0, 1, 1), FMargin(0));
    auto* Overlay = AddWidget<UOverlay, UHorizontalBoxSlot>(Tree, Panel, "overlay").first;
    UOverlaySlot* InnerSlot = nullptr;
    std::tie(Inner, InnerSlot) = AddWidget<UCanvasPanel, UOverlaySlot>(Tree, Overlay, "interno");
    InnerSlot->SetHorizontalAlignment(HAlign_Fill);
    InnerSlot->SetVerticalAlignment(VAlign_Fill);
    std::tie(First, FirstSlot) = AddWidget<UButton, UCanvasPanelSlot>(Tree, Inner, "primo");
    PlaceOnCanvas(FirstSlot, FAnchors(0, 0, 0, 0), FMargin(100, 100, 200, 50));
    AddLabel(Tree, First, "testo_primo", "Primo");
    std::tie(Second, Slot) = AddWidget<UButton, UCanvasPanelSlot>(Tree, Inner, "secondo");
    PlaceOnCanvas(Slot, FAnchors(0, 0, 0, 0), FMargin(150, 100, 200, 50));
    AddLabel(Tree, Second, "testo_secondo", "Secondo");
    Screen->AddToViewport(ZOrder);
  }
};

const FVector2D OnFirstOnly(120, 120);
const FVector2D OnBoth(200, 120);
const FVector2D OnPicture(550, 550);
const FVector2D OnNothing(1500, 900);

// A user widget with one widget of the class filling the screen.
template <typename TWidget>
TWidget* AddFullScreen(int32 ZOrder, const char* Name) {
  UCanvasPanel* Canvas = nullptr;
  UUserWidget* Screen = MakeScreen(&Canvas);
  auto [Widget, Slot] = AddWidget<TWidget, UCanvasPanelSlot>(Screen->WidgetTree, Canvas, Name);
  PlaceOnCanvas(Slot, FAnchors(0, 0, 1, 1), FMargin(0));
  Screen->AddToViewport(ZOrder);
  return Widget;
}

}  // namespace

TEST(HitRuleTest, ClassDefaults) {
  struct FDefault {
    UWidget* Widget;
    V Expected;
  };
  const FDefault Defaults[] = {
      {NewObject<UCanvasPanel>(), V::SelfHitTestInvisible},
      {NewObject<UHorizontalBox>(), V::SelfHitTestInvisible},
      {NewObject<UVerticalBox>(), V::SelfHitTestInvisible},
      {NewObject<UOverlay>(), V::SelfHitTestInvisible},
      {NewObject<UUniformGridPanel>(), V::SelfHitTestInvisible},
      {NewObject<UWidgetSwitcher>(), V::SelfHitTestInvisible},
      {NewObject<UTextBlock>(), V::SelfHitTestInvisible},
      {NewObject<USpacer>(), V::SelfHitTestInvisible},
      {NewObject<UUserWidget>(), V::SelfHitTestInvisible},
      {NewObject<UImage>(), V::Visible},
      {NewObject<UBorder>(), V::Visible},
      {NewObject<UButton>(), V::Visible},
  };
  for (const FDefault& Row : Defaults) {
    EXPECT_EQ(Row.Widget->GetVisibility(), Row.Expected) << Row.Widget->GetClass()->GetName();
  }
}

// Whether the first button takes a click on it, by its ancestor's and its own visibility.
TEST(HitRuleTest, HitTestableByOwnAndAncestorVisibility) {
  struct FCase {
    V Ancestor;
    V Own;
    bool bButtonTakes;
  };
  const FCase Cases[] = {
      {V::SelfHitTestInvisible, V::Visible, true},
      {V::Visible, V::Visible, true},
      {V::HitTestInvisible, V::Visible, false},
      {V::Hidden, V::Visible, false},
      {V::Collapsed, V::Visible, false},
      {V::SelfHitTestInvisible, V::SelfHitTestInvisible, false},
      {V::SelfHitTestInvisible, V::HitTestInvisible, false},
  };
  for (const FCase& Case : Cases) {
    FScopedScreen Screen;
    FOverlappingButtons Buttons;
    Buttons.Panel->SetVisibility(Case.Ancestor);
    Buttons.First->SetVisibility(Case.Own);
    const FViewportHit Hit = FGameViewport::Get().HitTest(OnFirstOnly);
    SCOPED_TRACE(std::string(ToString(Case.Ancestor)) + " / " + std::string(ToString(Case.Own)));
    EXPECT_EQ(Hit.Button, Case.bButtonTakes ? Buttons.First : nullptr);
    // A Visible ancestor takes the pointer itself where no child does.
    EXPECT_EQ(Hit.TookPointer(), Case.bButtonTakes || Case.Ancestor == V::Visible);
  }
}

TEST(HitRuleTest, TopWins) {
  FScopedScreen Screen;
  FOverlappingButtons Lower(5);
  // Within a tree the later child is on top, unless a z-order lifts the earlier one.
  EXPECT_EQ(FGameViewport::Get().HitTest(OnBoth).Button, Lower.Second);
  Lower.FirstSlot->SetZOrder(1);
  EXPECT_EQ(FGameViewport::Get().HitTest(OnBoth).Button, Lower.First);
  // Across the viewport: the higher z-order, then the later added, is on top. A screen whose
  // own widgets let the pointer through leaves the one beneath reachable.
  FOverlappingButtons Below(0);
  EXPECT_EQ(FGameViewport::Get().HitTest(OnBoth).Button, Lower.First);
  FOverlappingButtons Above(5);
  EXPECT_EQ(FGameViewport::Get().HitTest(OnBoth).Button, Above.Second);
  EXPECT_EQ(FGameViewport::Get().GetWidgets(),
            (TArray<UUserWidget*>{Below.Screen, Lower.Screen, Above.Screen}));
}

TEST(HitRuleTest, TheEventGoesUpToTheFirstButton) {
  FScopedScreen Screen;
  FOverlappingButtons Buttons;
  // A picture inside the button takes the pointer; the button above it handles the event.
  auto [Icon, IconSlot] =
      AddWidget<UImage, UButtonSlot>(Buttons.Screen->WidgetTree, Buttons.Second, "icona");
  Buttons.Second->SetContent(Icon);
  const FVector2D OnIcon = FGameViewport::Get().GetWidgetCenter(Icon).value();
  const FViewportHit Hit = FGameViewport::Get().HitTest(OnIcon);
  EXPECT_EQ(Hit.Widget, Icon);
  EXPECT_EQ(Hit.Button, Buttons.Second);
  // A picture that takes the pointer with no button above it ends the event there.
  const FViewportHit OnPlainPicture = FGameViewport::Get().HitTest(OnPicture);
  EXPECT_EQ(OnPlainPicture.Widget, Buttons.Picture);
  EXPECT_EQ(OnPlainPicture.Button, nullptr);
  Buttons.Picture->SetVisibility(V::HitTestInvisible);
  EXPECT_FALSE(FGameViewport::Get().HitTest(OnPicture).TookPointer());
  EXPECT_FALSE(FGameViewport::Get().HitTest(OnNothing).TookPointer());
}

// What lies over a button shields it: a picture, a border, or a Visible panel of a screen above.
TEST(HitRuleTest, NothingBeneathTheTopmostHitTestableWidgetReceivesTheEvent) {
  struct FCover {
    const char* Name;
    std::function<UWidget*()> Add;
  };
  const FCover Covers[] = {
      {"image", [] { return AddFullScreen<UImage>(1, "copertura"); }},
      {"border", [] { return AddFullScreen<UBorder>(1, "copertura"); }},
      {"visible box",
       [] {
         auto* Box = AddFullScreen<UHorizontalBox>(1, "copertura");
         Box->SetVisibility(V::Visible);
         return Box;
       }},
  };
  for (const FCover& Cover : Covers) {
    SCOPED_TRACE(Cover.Name);
    FScopedScreen Screen;
    FOverlappingButtons Buttons;
    FGameViewport& Viewport = FGameViewport::Get();
    UWidget* Covering = Cover.Add();
    Viewport.SetPointerPosition(OnFirstOnly);
    EXPECT_EQ(Viewport.HitTest(OnFirstOnly).Widget, Covering);
    EXPECT_EQ(Viewport.GetHoveredButton(), nullptr);
    // The press belongs to the interface (not the scene) and reaches no button.
    EXPECT_TRUE(Viewport.PointerDown());
    EXPECT_EQ(Viewport.GetPressedButton(), nullptr);
    EXPECT_TRUE(Viewport.PointerUp());
    // The listing no longer offers the covered button.
    for (const FWidgetLine& Line : Viewport.DescribeScreen()) {
      EXPECT_FALSE(Line.bClickable) << Line.Name.ToString();
    }
    // Once the cover lets the pointer through, hover comes back at the next refresh.
    Covering->SetVisibility(V::SelfHitTestInvisible);
    EXPECT_TRUE(Viewport.RefreshHover());
    EXPECT_EQ(Viewport.GetHoveredButton(), Buttons.First);
  }
}

TEST(HitRuleTest, ScreenListingAndLookupByName) {
  FScopedScreen Screen;
  FOverlappingButtons Buttons;
  EXPECT_EQ(FGameViewport::Get().FindVisibleWidgetByName("secondo"), Buttons.Second);
  const TArray<FWidgetLine> Lines = FGameViewport::Get().DescribeScreen();
  ASSERT_EQ(Lines.size(), 5u);
  // Top to bottom, then left to right; the second button covers the first one's centre.
  const std::pair<const char*, bool> Expected[] = {{"primo", false},
                                                   {"secondo", true},
                                                   {"testo_primo", false},
                                                   {"testo_secondo", false},
                                                   {"immagine", false}};
  for (size_t Index = 0; Index < Lines.size(); ++Index) {
    EXPECT_EQ(Lines[Index].Name, FName(Expected[Index].first)) << Index;
    EXPECT_EQ(Lines[Index].bClickable, Expected[Index].second) << Expected[Index].first;
  }
  EXPECT_EQ(Lines[4].ClassName, "Image");
}
