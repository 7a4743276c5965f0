#include <gtest/gtest.h>

#include "WidgetTestSupport.h"

using namespace UMGTest;

namespace {

// A screen with two buttons at the same place, the second added later, inside a panel.
struct FOverlappingButtons {
  UUserWidget* Screen = nullptr;
  UHorizontalBox* Panel = nullptr;
  UButton* First = nullptr;
  UButton* Second = nullptr;
  UCanvasPanelSlot* FirstSlot = nullptr;
  UImage* Picture = nullptr;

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
    auto Inner = AddWidget<UCanvasPanel, UOverlaySlot>(Tree, Overlay, "interno");
    Inner.second->SetHorizontalAlignment(HAlign_Fill);
    Inner.second->SetVerticalAlignment(VAlign_Fill);
    std::tie(First, FirstSlot) = AddWidget<UButton, UCanvasPanelSlot>(Tree, Inner.first, "primo");
    PlaceOnCanvas(FirstSlot, FAnchors(0, 0, 0, 0), FMargin(100, 100, 200, 50));
    std::tie(Second, Slot) = AddWidget<UButton, UCanvasPanelSlot>(Tree, Inner.first, "secondo");
    PlaceOnCanvas(Slot, FAnchors(0, 0, 0, 0), FMargin(150, 100, 200, 50));
    Screen->AddToViewport(ZOrder);
  }
};

}  // namespace

TEST(HitRuleTest, AncestorNotExactlyVisibleBlocks) {
  FScopedScreen Screen;
  FOverlappingButtons Buttons;
  const FVector2D OnFirstOnly(120, 120);
  EXPECT_EQ(FGameViewport::Get().HitTest(OnFirstOnly).Button, Buttons.First);
  for (ESlateVisibility Blocking :
       {ESlateVisibility::Hidden, ESlateVisibility::HitTestInvisible,
        ESlateVisibility::SelfHitTestInvisible, ESlateVisibility::Collapsed}) {
    Buttons.Panel->SetVisibility(Blocking);
    const FViewportHit Hit = FGameViewport::Get().HitTest(OnFirstOnly);
    EXPECT_EQ(Hit.Button, nullptr) << int(Blocking);
    EXPECT_FALSE(Hit.bOverUI) << int(Blocking);
  }
  Buttons.Panel->SetVisibility(ESlateVisibility::Visible);
  EXPECT_EQ(FGameViewport::Get().HitTest(OnFirstOnly).Button, Buttons.First);
}

TEST(HitRuleTest, TopWins) {
  FScopedScreen Screen;
  FOverlappingButtons Lower(5);
  const FVector2D OnBoth(200, 120);
  // Within a tree the later child is on top, unless a z-order lifts the earlier one.
  EXPECT_EQ(FGameViewport::Get().HitTest(OnBoth).Button, Lower.Second);
  Lower.FirstSlot->SetZOrder(1);
  EXPECT_EQ(FGameViewport::Get().HitTest(OnBoth).Button, Lower.First);
  // Across the viewport: the higher z-order, then the later added, is on top.
  FOverlappingButtons Below(0);
  EXPECT_EQ(FGameViewport::Get().HitTest(OnBoth).Button, Lower.First);
  FOverlappingButtons Above(5);
  EXPECT_EQ(FGameViewport::Get().HitTest(OnBoth).Button, Above.Second);
  EXPECT_EQ(FGameViewport::Get().GetWidgets(),
            (TArray<UUserWidget*>{Below.Screen, Lower.Screen, Above.Screen}));
}

TEST(HitRuleTest, PointerOverDrawnWidgets) {
  FScopedScreen Screen;
  FOverlappingButtons Buttons;
  const FVector2D OnPicture(550, 550);
  EXPECT_TRUE(FGameViewport::Get().HitTest(OnPicture).bOverUI);
  EXPECT_EQ(FGameViewport::Get().HitTest(OnPicture).Button, nullptr);
  Buttons.Picture->SetVisibility(ESlateVisibility::HitTestInvisible);
  EXPECT_FALSE(FGameViewport::Get().HitTest(OnPicture).bOverUI);
  // The console finds a drawn widget by name and lists the screen top to bottom.
  EXPECT_EQ(FGameViewport::Get().FindVisibleWidgetByName("secondo"), Buttons.Second);
  const TArray<FWidgetLine> Lines = FGameViewport::Get().DescribeScreen();
  ASSERT_EQ(Lines.size(), 3u);
  EXPECT_EQ(Lines[0].Name, FName("primo"));
  EXPECT_TRUE(Lines[0].bClickable);
  EXPECT_EQ(Lines[2].Name, FName("immagine"));
  EXPECT_EQ(Lines[2].ClassName, "Image");
}
