/*
 * Checks that duplicating a widget tree yields a deep copy with its own widgets and slots, and
 * pins the values that newly created widgets and slots start with. The first test builds a small
 * tree with the AddWidget and AddLabel helpers, copies it with DuplicateWidgetTree, compares both
 * trees index by index and then changes the copy to see that the template does not follow. The
 * second test creates single objects and reads them without setting anything. Neither test puts a
 * widget in the viewport.
 */
#include <gtest/gtest.h>

#include "CoreUObject/Property.h"
#include "WidgetTestSupport.h"

using namespace UMGTest;

TEST(WidgetTreeTest, DuplicateMakesAnIndependentDeepCopy) {
  auto* Owner = NewObject<UObject>();
  auto* Template = NewObject<UWidgetTree>(Owner, FName("WidgetTree"), RF_Public | RF_Transactional);
  auto* Canvas = NewObject<UCanvasPanel>(Template, FName("canvaspanel"), 0x280008);
  Template->RootWidget = Canvas;
  auto [Panel, PanelSlot] = AddWidget<UVerticalBox, UCanvasPanelSlot>(Template, Canvas, "pannello");
  PlaceOnCanvas(PanelSlot, FAnchors(0, 0, 0, 1), FMargin(640, 0, 335.16812f, 0));
  Panel->bIsVariable = true;
  auto [Button, ButtonRow] = AddWidget<UButton, UVerticalBoxSlot>(Template, Panel, "pulsante");
  ButtonRow->SetPadding(FMargin(0, 30, 0, 0));
  // The sound is created without the tree as its outer, so the copied button is expected to refer
  // to this same object and not to a duplicate of it.
  auto* Sound = NewObject<UObject>();
  Button->WidgetStyle.PressedSlateSound.SetResourceObject(Sound);
  Button->SetRenderScale({0.8f, 1});
  UTextBlock* Label = AddLabel(Template, Button, "testo", "Full HD");
  // Replaces the plain text from AddLabel with a localizable one, so that the IdenticalTo check on
  // the copy also has a namespace and key to compare.
  Label->SetText(FText::AsLocalizable("[NS]", "KEY", "Full HD"));
  // A second child, so that the template's box has two children to count after the copy has lost
  // one.
  AddWidget<UBorder, UVerticalBoxSlot>(Template, Panel, "divisore");

  auto* NewOwner = NewObject<UObject>();
  UWidgetTree* Copy = DuplicateWidgetTree(Template, NewOwner);
  ASSERT_NE(Copy, nullptr);
  EXPECT_EQ(Copy->GetOuter(), NewOwner);
  EXPECT_EQ(Copy->GetName(), "WidgetTree");

  const TArray<UWidget*> Originals = Template->GetAllWidgets();
  const TArray<UWidget*> Copies = Copy->GetAllWidgets();
  // The loop indexes Copies with the size of Originals, so equal sizes are a precondition and not
  // just an expectation. Comparing by index also requires both lists to come in the same order.
  ASSERT_EQ(Originals.size(), Copies.size());
  for (size_t Index = 0; Index < Originals.size(); ++Index) {
    const UWidget* Original = Originals[Index];
    const UWidget* Widget = Copies[Index];
    SCOPED_TRACE(Original->GetName());
    EXPECT_NE(Widget, Original);
    EXPECT_EQ(Widget->GetName(), Original->GetName());
    EXPECT_EQ(Widget->GetClass(), Original->GetClass());
    EXPECT_EQ(Widget->GetOuter(), Copy);
    EXPECT_EQ(Widget->bIsVariable, Original->bIsVariable);
    // The root sits in no panel and so has no slot; the slot and parent checks below would
    // dereference null for it.
    if (Widget == Copy->RootWidget) continue;
    // Slot, parent and content point into the copy; the slot lives in its copied panel.
    ASSERT_NE(Widget->Slot, nullptr);
    EXPECT_NE(Widget->Slot, Original->Slot);
    EXPECT_EQ(Widget->Slot->GetName(), Original->Slot->GetName());
    EXPECT_EQ(Widget->Slot->Content, Widget);
    EXPECT_EQ(Widget->Slot->GetOuter(), Widget->GetParent());
    EXPECT_TRUE(Widget->GetParent()->IsIn(Copy));
  }

  auto* CopiedButton = Cast<UButton>(Copy->FindWidget("pulsante"));
  ASSERT_NE(CopiedButton, nullptr);
  EXPECT_EQ(CopiedButton->WidgetStyle.PressedSlateSound.GetResourceObject(), Sound);
  EXPECT_EQ(CopiedButton->RenderTransform.Scale, FVector2D(0.8f, 1));
  EXPECT_EQ(static_cast<UVerticalBoxSlot*>(CopiedButton->Slot)->Padding, FMargin(0, 30, 0, 0));
  EXPECT_FLOAT_EQ(
      static_cast<UCanvasPanelSlot*>(Copy->FindWidget("pannello")->Slot)->LayoutData.Offsets.Right,
      335.16812f);
  auto* CopiedLabel = Cast<UTextBlock>(Copy->FindWidget("testo"));
  EXPECT_TRUE(CopiedLabel->GetText().IdenticalTo(Label->GetText()));
  // This test never sets the font, so the copy must carry the text block's own default.
  EXPECT_EQ(CopiedLabel->Font.TypefaceFontName, FName("Bold"));

  // Changing the copy leaves the template as it was.
  CopiedLabel->SetColorAndOpacity(FSlateColor(FLinearColor(1, 0, 0, 1)));
  // Takes the button out of the copied box. If both boxes shared their slots, the template's count
  // below would be 1 and its first child the border.
  Cast<UPanelWidget>(Copy->FindWidget("pannello"))->RemoveChildAt(0);
  EXPECT_EQ(Label->ColorAndOpacity.GetSpecifiedColor(), FLinearColor::White());
  EXPECT_EQ(Panel->GetChildrenCount(), 2);
  EXPECT_EQ(Panel->GetChildAt(0), Button);
}

TEST(WidgetTreeTest, EngineDefaultsOfTheWidgetClasses) {
  auto* Tree = NewObject<UWidgetTree>();
  auto* Text = NewObject<UTextBlock>(Tree);
  EXPECT_FALSE(Text->bIsVariable);
  EXPECT_EQ(Text->Font.TypefaceFontName, FName("Bold"));
  EXPECT_EQ(Text->Font.Size, 24);
  EXPECT_EQ(Text->Justification, ETextJustify::Left);
  EXPECT_EQ(Text->ColorAndOpacity.GetSpecifiedColor(), FLinearColor::White());
  EXPECT_TRUE(NewObject<UImage>(Tree)->bIsVariable);
  EXPECT_TRUE(NewObject<UButton>(Tree)->bIsVariable);
  auto* Border = NewObject<UBorder>(Tree);
  EXPECT_FALSE(Border->bIsVariable);
  EXPECT_EQ(Border->Padding, FMargin(4, 2, 4, 2));
  EXPECT_EQ(Border->Background.ImageSize, FVector2D(32, 32));
  EXPECT_EQ(Border->Background.DrawAs, ESlateBrushDrawType::Image);
  // The slots are created on their own and not through AddChild, so the values read here are those
  // of the slot class.
  auto* ButtonSlot = NewObject<UButtonSlot>(Tree);
  EXPECT_EQ(ButtonSlot->Padding, FMargin(4, 2, 4, 2));
  EXPECT_EQ(ButtonSlot->HorizontalAlignment, HAlign_Center);
  EXPECT_EQ(ButtonSlot->VerticalAlignment, VAlign_Center);
  auto* CanvasSlot = NewObject<UCanvasPanelSlot>(Tree);
  // With both anchors at one point the last two offsets are a width and a height, so an untouched
  // canvas child is 100 by 30 at the origin.
  EXPECT_EQ(CanvasSlot->LayoutData.Offsets, FMargin(0, 0, 100, 30));
  auto* OverlaySlot = NewObject<UOverlaySlot>(Tree);
  EXPECT_EQ(OverlaySlot->HorizontalAlignment, HAlign_Left);
  EXPECT_EQ(OverlaySlot->VerticalAlignment, VAlign_Top);
  EXPECT_EQ(NewObject<UVerticalBoxSlot>(Tree)->Size.SizeRule, ESlateSizeRule::Automatic);
  EXPECT_EQ(NewObject<USpacer>(Tree)->Size, FVector2D(1, 1));
  EXPECT_EQ(UButton::StaticClass()->GetPathName(), "/Script/UMG.Button");
  EXPECT_NE(FindFProperty<FMulticastDelegateProperty>(UButton::StaticClass(), "OnUnhovered"),
            nullptr);
}
