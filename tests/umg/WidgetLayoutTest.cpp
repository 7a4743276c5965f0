/*
 * Checks the rectangles the viewport computes for a reduced launch menu, in layout units that are
 * always 1080 high whatever the resolution. Each test opens a screen, builds the menu, which adds
 * itself to the viewport, and looks widgets up in a fresh arrangement. Expected positions are sums
 * of the paddings and sizes set in the FMenuColumns constructor, so changing a number there shifts
 * the results of several tests. Layout geometry and drawn geometry are compared separately where a
 * render transform is involved.
 */
#include <gtest/gtest.h>

#include "WidgetTestSupport.h"

using namespace UMGTest;

namespace {

// The launch menu's two columns, reduced to the widgets whose layout the tests check.
struct FMenuColumns {
  UUserWidget* Screen = nullptr;
  UHorizontalBox* Menu01 = nullptr;
  UHorizontalBox* Menu02 = nullptr;
  UHorizontalBox* Instructions = nullptr;
  UBorder* Divider = nullptr;
  UButton* RoomButton = nullptr;
  USpacer* Spacer = nullptr;
  UButton* QualityButton = nullptr;
  UTextBlock* QualityLabel = nullptr;

  FMenuColumns() {
    UCanvasPanel* Canvas = nullptr;
    Screen = MakeScreen(&Canvas);
    UWidgetTree* Tree = Screen->WidgetTree;
    UCanvasPanelSlot* Slot = nullptr;
    std::tie(Menu01, Slot) =
        AddWidget<UHorizontalBox, UCanvasPanelSlot>(Tree, Canvas, "pannello_menu01");
    // The meaning of the margin depends on the anchors. On X they meet at a point, so 0 and 640
    // are position and width; on Y they span 0 to 1, so both zeros are distances from the edges.
    PlaceOnCanvas(Slot, FAnchors(0, 0, 0, 1), FMargin(0, 0, 640, 0));
    auto [Border, BorderSlot] = AddWidget<UBorder, UHorizontalBoxSlot>(Tree, Menu01, "border01");
    BorderSlot->SetSize(FSlateChildSize(ESlateSizeRule::Fill));
    Border->SetPadding(FMargin(0));
    auto [Column, ColumnSlot] = AddWidget<UVerticalBox, UBorderSlot>(Tree, Border, "verticalbox01");
    // Together with the zero padding of the border, this puts the column's origin at (0, 0) and
    // its width at the full 640, which the expected coordinates assume.
    ColumnSlot->SetPadding(FMargin(0));

    UVerticalBoxSlot* Row = nullptr;
    std::tie(Divider, Row) = AddWidget<UBorder, UVerticalBoxSlot>(Tree, Column, "divisore01");
    // The side paddings leave 640 - 32 - 32 = 576 for the divider, and the top one starts it at y
    // = 20.
    Row->SetPadding(FMargin(32, 20, 32, 0));
    Row->SetVerticalAlignment(VAlign_Center);
    Divider->SetRenderScale({1, 0.7f});
    std::tie(RoomButton, Row) =
        AddWidget<UButton, UVerticalBoxSlot>(Tree, Column, "pulsante_avviaesperienza01");
    Row->SetPadding(FMargin(0, 150, 0, 0));
    Row->SetHorizontalAlignment(HAlign_Center);
    AddLabel(Tree, RoomButton, "testo_avviaesperienza01", "Camera Matrimoniale");
    std::tie(Spacer, Row) = AddWidget<USpacer, UVerticalBoxSlot>(Tree, Column, "spazio");
    Spacer->SetSize({1, 10});
    std::tie(QualityButton, Row) =
        AddWidget<UButton, UVerticalBoxSlot>(Tree, Column, "pulsante_qualitagrafica");
    Row->SetPadding(FMargin(0, 100, 0, 0));
    QualityLabel = AddLabel(Tree, QualityButton, "testo_qualitàgrafica", "Qualità Grafica");

    std::tie(Menu02, Slot) =
        AddWidget<UHorizontalBox, UCanvasPanelSlot>(Tree, Canvas, "pannello_menu02");
    PlaceOnCanvas(Slot, FAnchors(0, 0, 0, 1), FMargin(640, 0, 335.16812f, 0));
    std::tie(Instructions, Slot) =
        AddWidget<UHorizontalBox, UCanvasPanelSlot>(Tree, Canvas, "pannello_istruzioni");
    // Both X anchors sit at the middle, so -300 is an offset from the screen's centre and 640 a
    // width.
    PlaceOnCanvas(Slot, FAnchors(0.5f, 0, 0.5f, 1), FMargin(-300, 0, 640, 0));
    Screen->AddToViewport(0);
  }
};

// Arranges the screen anew on every call, so changes made since the last lookup are seen. A widget
// that was not placed records a failure and yields an empty entry, and the test goes on.
FArrangedWidget Arranged(const UWidget* Widget) {
  for (const FArrangedWidget& Entry : FGameViewport::Get().ArrangeWidgets()) {
    if (Entry.Widget == Widget) return Entry;
  }
  ADD_FAILURE() << "not placed: " << (Widget ? Widget->GetName() : "null");
  return {};
}

void ExpectRect(const FGeometry& Actual, float X, float Y, float Width, float Height) {
  EXPECT_NEAR(Actual.Position.X, X, 1e-3f);
  EXPECT_NEAR(Actual.Position.Y, Y, 1e-3f);
  EXPECT_NEAR(Actual.Size.X, Width, 1e-3f);
  EXPECT_NEAR(Actual.Size.Y, Height, 1e-3f);
}

}  // namespace

TEST(WidgetLayoutTest, ColumnsSpanTheFullHeightAtAnyResolution) {
  struct FCase {
    FIntPoint Resolution;
    float LayoutWidth;
  };
  // The layout width is 1080 times the aspect ratio: 1024 x 768 gives 1024 * 1080 / 768 = 1440,
  // and 3840 x 1600 gives 2592. Both 16:9 sizes give 1920.
  const FCase Cases[] = {
      {{1920, 1080}, 1920}, {{1280, 720}, 1920}, {{1024, 768}, 1440}, {{3840, 1600}, 2592}};
  for (const FCase& Case : Cases) {
    SCOPED_TRACE(Case.Resolution.X);
    FScopedScreen Screen(Case.Resolution);
    FMenuColumns Menu;
    EXPECT_NEAR(FGameViewport::Get().GetLayoutSize().X, Case.LayoutWidth, 1e-2f);
    EXPECT_FLOAT_EQ(FGameViewport::Get().GetLayoutSize().Y, 1080);
    ExpectRect(Arranged(Menu.Menu01).Geometry, 0, 0, 640, 1080);
    ExpectRect(Arranged(Menu.Menu02).Geometry, 640, 0, 335.16812f, 1080);
    // Stretched on Y, placed at a point on X: 300 left of the centre, 640 wide.
    ExpectRect(Arranged(Menu.Instructions).Geometry, Case.LayoutWidth / 2 - 300, 0, 640, 1080);
    // The contents keep their layout sizes.
    EXPECT_NEAR(Arranged(Menu.RoomButton).Geometry.Size.X, 250.8f, 1e-3f);
  }
}

TEST(WidgetLayoutTest, AutomaticAndFillButtonsInAColumn) {
  FScopedScreen Screen;
  FMenuColumns Menu;
  // "Camera Matrimoniale": 19 characters of 0.55 x 24, one line of 1.2 x 24, centred in 640.
  ExpectRect(Arranged(Menu.RoomButton).Geometry, (640 - 250.8f) / 2, 20 + 4 + 150, 250.8f, 28.8f);
  // The room button ends at 174 + 28.8 = 202.8; the spacer's 10 and this row's top padding of 100
  // bring the next one to 312.8. With no horizontal alignment set, it fills the 640.
  ExpectRect(Arranged(Menu.QualityButton).Geometry, 0, 202.8f + 10 + 100, 640, 28.8f);
  // The label of the full-width button stays centred ("Qualità" counts seven characters).
  ExpectRect(Arranged(Menu.QualityLabel).Geometry, (640 - 198) / 2, 312.8f, 198, 28.8f);
  // The divider's render scale shrinks what is drawn about its centre, not its layout.
  const FArrangedWidget Divider = Arranged(Menu.Divider);
  ExpectRect(Divider.LayoutGeometry, 32, 20, 576, 4);
  // The centre stays at 20 + 4 / 2 = 22. The height becomes 4 * 0.7 = 2.8, so the top edge moves
  // to 22 - 1.4 = 20.6.
  ExpectRect(Divider.Geometry, 32, 20.6f, 576, 2.8f);
}

TEST(WidgetLayoutTest, CollapsedTakesNoSpaceHiddenKeepsIt) {
  FScopedScreen Screen;
  FMenuColumns Menu;
  Menu.Spacer->SetVisibility(ESlateVisibility::Hidden);
  // The hidden spacer still counts for its 10 units, so the button stays where it was; it is just
  // not painted.
  EXPECT_NEAR(Arranged(Menu.QualityButton).Geometry.Position.Y, 312.8f, 1e-3f);
  EXPECT_FALSE(Arranged(Menu.Spacer).bPainted);
  Menu.Spacer->SetVisibility(ESlateVisibility::Collapsed);
  // Collapsing removes those 10 units, and 312.8 becomes 302.8.
  EXPECT_NEAR(Arranged(Menu.QualityButton).Geometry.Position.Y, 302.8f, 1e-3f);
  // Asked directly because Arranged would report a failure for a widget that has no place.
  EXPECT_FALSE(FGameViewport::Get().GetWidgetGeometry(Menu.Spacer).has_value());
}

TEST(WidgetLayoutTest, TextLinesAndTranslation) {
  // A CR LF breaks the line once; the longest line sets the width.
  const FVector2D Size = MeasureText("\"W\" AVANTI\r\nSU", 20);
  // The first line has ten characters, quotes and space included: 10 * 0.55 * 20 = 110. Counting
  // the CR as a character would make it 121.
  EXPECT_NEAR(Size.X, 10 * 0.55f * 20, 1e-3f);
  // Two lines of 1.2 * 20 give 48; breaking at CR and again at LF would give three lines and 72.
  EXPECT_NEAR(Size.Y, 2 * 1.2f * 20, 1e-3f);

  FScopedScreen Screen;
  FMenuColumns Menu;
  // A render translation moves the drawn rectangle only, so the layout position serves as the
  // reference for the 40 units.
  Menu.RoomButton->SetRenderTranslation({0, 40});
  const FArrangedWidget Button = Arranged(Menu.RoomButton);
  EXPECT_NEAR(Button.Geometry.Position.Y, Button.LayoutGeometry.Position.Y + 40, 1e-3f);
  // The label moves with its button.
  EXPECT_NEAR(Arranged(Menu.RoomButton->GetContent()).Geometry.Position.Y,
              Button.Geometry.Position.Y, 1e-3f);
}
