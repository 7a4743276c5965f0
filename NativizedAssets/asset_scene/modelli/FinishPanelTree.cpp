/*
 * Turns one panel row into a tree of widget nodes: a canvas with a single column that holds the
 * heading, two titled grids of ten finish buttons and the close button. FinishPanelTree hands the
 * row to FPanelTreeMaker, whose Root calls Title and Grid for each group; Grid then calls Label
 * and Button position by position. The row decides layout, texts and swatches, while widget and
 * slot names come from the fixed tables picked by NamesOf. Swatches travel as used-asset
 * positions, so they are right only while the row's asset list keeps its order. Nodes are returned
 * by value and nothing is kept between calls.
 */
#include "asset_scene/modelli/FinishPanelTree.h"

#include <cstdio>
#include <string>

#include "Shared/Menus/MenuTreeParts.h"
#include "UMG/Button.h"
#include "UMG/HorizontalBox.h"
#include "UMG/Image.h"
#include "UMG/TextBlock.h"
#include "UMG/UniformGridPanel.h"
#include "asset_scene/modelli/FinishPanelEvents.h"

namespace {

using namespace MenuTreeParts;

// The names that a grid's widgets and slots carry, by button position.
struct FGridNames {
  // Null where the position has no label widget. Every position whose button has a label in the
  // row needs a name here, because TextKey appends it to a string.
  std::array<const char*, 10> Labels;
  std::array<const char*, 10> LabelSlots;
  std::array<const char*, 10> Images;
  std::array<const char*, 10> ImageSlots;
};

// One name can serve all ten image slots because each slot belongs to a different button, and a
// button holds a single child.
constexpr std::array<const char*, 10> Slots(const char* Same) {
  return {Same, Same, Same, Same, Same, Same, Same, Same, Same, Same};
}

// The labelled wood grids; their ninth and tenth buttons have no label.
constexpr FGridNames WoodGroup1 = {
    {"TextBlock_592", "TextBlock_96", "TextBlock_236", "TextBlock_371", "TextBlock_734",
     "TextBlock_1073", "TextBlock_1186", "TextBlock_1305"},
    {"UniformGridSlot_34", "UniformGridSlot_35", "UniformGridSlot_37", "UniformGridSlot_38",
     "UniformGridSlot_39", "UniformGridSlot_40", "UniformGridSlot_43", "UniformGridSlot_44"},
    {"Image_184", "Image_21", "Image_22", "Image_23", "Image_24", "Image_1", "Image_2", "Image_3",
     "Image_4", "Image_5"},
    {"ButtonSlot_3", "ButtonSlot_2", "ButtonSlot_2", "ButtonSlot_2", "ButtonSlot_2", "ButtonSlot_2",
     "ButtonSlot_2", "ButtonSlot_2", "ButtonSlot_1", "ButtonSlot_1"},
};
constexpr FGridNames WoodGroup2 = {
    {"TextBlock_1397", "TextBlock_1519", "TextBlock_1640", "TextBlock_1707", "TextBlock_1845",
     "TextBlock_1917", "TextBlock_2018", "TextBlock_2128"},
    {"UniformGridSlot_21", "UniformGridSlot_22", "UniformGridSlot_24", "UniformGridSlot_25",
     "UniformGridSlot_26", "UniformGridSlot_27", "UniformGridSlot_28", "UniformGridSlot_29"},
    {"Image_6", "Image", "Image_8", "Image_9", "Image_10", "Image_11", "Image_12", "Image_13",
     "Image_14", "Image_15"},
    {"ButtonSlot_2", "ButtonSlot_2", "ButtonSlot_2", "ButtonSlot_2", "ButtonSlot_2", "ButtonSlot_2",
     "ButtonSlot_2", "ButtonSlot_2", "ButtonSlot_1", "ButtonSlot_1"},
};
// The leather grid with ten labels; the bare grids carry its image names in group 1.
constexpr FGridNames LeatherGroup1 = {
    {"TextBlock_199", "TextBlock", "TextBlock_1", "TextBlock_2", "TextBlock_3", "TextBlock_4",
     "TextBlock_5", "TextBlock_6", "TextBlock_7", "TextBlock_8"},
    {"UniformGridSlot_10", "UniformGridSlot_12", "UniformGridSlot_14", "UniformGridSlot_16",
     "UniformGridSlot_18", "UniformGridSlot_20", "UniformGridSlot_22", "UniformGridSlot_24",
     "UniformGridSlot_26", "UniformGridSlot_28"},
    {"Image_184", "Image_308", "Image_448", "Image_652", "Image", "Image_1", "Image_2", "Image_3",
     "Image_4", "Image_5"},
    Slots("ButtonSlot_1"),
};
constexpr FGridNames BareGroup2 = {
    {},
    {},
    {"Image_6", "Image_7", "Image_8", "Image_9", "Image_10", "Image_11", "Image_12", "Image_13",
     "Image_14", "Image_15"},
    Slots("ButtonSlot_1"),
};

// Both grids of a panel use these same ten names; a slot name has to be distinct only within its
// own grid, so the label slots are numbered from 10 upwards.
constexpr const char* ButtonSlots[10] = {
    "UniformGridSlot_0", "UniformGridSlot_1", "UniformGridSlot_2", "UniformGridSlot_3",
    "UniformGridSlot_4", "UniformGridSlot_5", "UniformGridSlot_6", "UniformGridSlot_7",
    "UniformGridSlot_8", "UniformGridSlot_9"};

// Group is 0 or 1. The result refers to a constant of this namespace, so it stays valid for the
// whole run.
const FGridNames& NamesOf(EFinishGrid Grid, size_t Group) {
  switch (Grid) {
    case EFinishGrid::EightLabels:
      return Group == 0 ? WoodGroup1 : WoodGroup2;
    case EFinishGrid::TenLabels:
      // The group is ignored here, so only one group of a panel can be TenLabels: a second one
      // would repeat the same widget names and text keys.
      return LeatherGroup1;
    case EFinishGrid::Bare:
      break;
  }
  // Reached by bare grids only. The label names in LeatherGroup1 go unused for them, since
  // HasLabel refuses every label of a bare grid.
  return Group == 0 ? LeatherGroup1 : BareGroup2;
}

constexpr FVector2D SwatchSize{100, 100};
constexpr FVector2D ButtonDrop{0, 70};  // buttons of row 0 stand below their labels
constexpr FVector2D LabelDrop{0, 40};   // labels of row 1 stand over their buttons in row 2

// A fixed identifier of 32 hexadecimal digits for each text of a class.
std::string TextKey(const char* Namespace, const char* Widget) {
  // FNV-1a over the bytes; the product wraps modulo 2^64, which is well defined for unsigned
  // values. A different seed gives a different key for every text, and translations are looked up
  // by namespace and key.
  auto Hash = [](std::string_view Text, uint64 Seed) {
    uint64 Value = Seed;
    for (unsigned char Character : Text) Value = (Value ^ Character) * 0x100000001b3ull;
    return Value;
  };
  // The separator keeps the two parts apart: without it, "ab" with "c" and "a" with "bc" would
  // give the same key. The displayed text takes no part, so rewording a label keeps its key and
  // renaming its widget changes it.
  const std::string Source = std::string(Namespace) + "/" + Widget;
  // 32 digits and the terminating zero. The %016 padding keeps leading zeros, so the length does
  // not vary with the hash values.
  char Key[33];
  // The second seed is the first with its 32-bit halves exchanged, which makes the second 16
  // digits differ from the first.
  std::snprintf(Key, sizeof(Key), "%016llX%016llX",
                static_cast<unsigned long long>(Hash(Source, 0xcbf29ce484222325ull)),
                static_cast<unsigned long long>(Hash(Source, 0x84222325cbf29ce4ull)));
  return Key;
}

// Holds nothing but a reference to the row, and its building methods are const, so each node
// depends only on the row and the name tables.
class FPanelTreeMaker {
 public:
  explicit FPanelTreeMaker(const FFinishPanelTable& InTable) : Table(InTable) {}

  FWidgetNode Root() const {
    FWidgetNode Canvas{&UCanvasPanel::StaticClass, "CanvasPanel_0"};
    // The anchors pin the column to the right edge over the full height. Horizontally the offsets
    // therefore mean position -640 and width 640, and vertically they mean no margin at top or
    // bottom.
    Canvas.Children.push_back(ColumnPanel(
        {"pannello_menu01", Table.Identity.CanvasSlot, "sidebar1_background_1",
         "sidebar1_container_1"},
        {FAnchors(1, 0, 1, 1), FMargin(-640, 0, 640, 0), {0, 0, 0, Table.Frame.BackgroundAlpha}},
        {
            MenuHeading("menu_name",
                        Text("menu_name", "Personalizza", "Regular", 48, EFont::ClassCentred)),
            MenuDivider("menu_line"),
            Title(0, "testo_oggetto01", "VerticalBoxSlot_2"),
            Grid(0, "UniformGridPanel_301"),
            Title(1, "testo_oggetto02", "VerticalBoxSlot_18"),
            Grid(1, "UniformGridPanel"),
            LabelledButton("pulsante_chiudimenu",
                           {.Name = "VerticalBoxSlot_9", .Padding = FMargin(0, 20, 0, 0)},
                           "testo_chiudi",
                           Text("testo_chiudi", "Chiudi Menu", "Font", 0, EFont::ClassCentred),
                           EButtonLook::ClearBackgroundNoHover),
        }));
    // Only the buttons and the close label are members of the panel class.
    Canvas.Children[0].bIsVariable.reset();
    return Canvas;
  }

 private:
  // The title and the close label: centred, in the class's font. Group titles and swatch
  // labels keep the text block's font object and justification.
  enum class EFont : uint8 { ClassCentred, Default };
  // The key comes from the widget name, so equal texts stay separate: "K516" in both groups of a
  // wood panel has one key for TextBlock_592 and another for TextBlock_1707. The last two values,
  // class font and centring, are switched together by Font.
  FTextValues Text(const char* Widget, const char* Source, const char* Typeface, int32 Size,
                   EFont Font) const {
    const bool bClassFont = Font == EFont::ClassCentred;
    return {TextKey(Table.Identity.TextNamespace, Widget),
            Source,
            Typeface,
            Size,
            bClassFont,
            bClassFont};
  }

  // A group title in the text block's default font.
  FWidgetNode Title(size_t Group, const char* Name, const char* SlotName) const {
    FWidgetNode Node{&UTextBlock::StaticClass,
                     Name,
                     {.Name = SlotName,
                      .Padding = FMargin(0, Table.Frame.TitlePaddingTop, 0, 0),
                      .HorizontalAlignment = HAlign_Center}};
    Node.Text = Text(Name, Table.Groups[Group].Title, nullptr, 0, EFont::Default);
    // Title and Grid each test the flag, as they are siblings in the column and neither hides the
    // other.
    if (Table.Groups[Group].bCollapsed) Node.Visibility = ESlateVisibility::Collapsed;
    return Node;
  }

  FWidgetNode Grid(size_t Group, const char* Name) const {
    const FFinishGroup& Spec = Table.Groups[Group];
    FWidgetNode Node{&UUniformGridPanel::StaticClass, Name, {.Name = Spec.GridSlot}};
    if (Table.Frame.GridPaddingTop > 0)
      Node.Slot.Padding = FMargin(0, Table.Frame.GridPaddingTop, 0, 0);
    // A collapsed grid takes no room but is still filled below, so its ten buttons exist in the
    // tree under their usual names.
    if (Spec.bCollapsed) Node.Visibility = ESlateVisibility::Collapsed;
    const FGridNames& Names = NamesOf(Spec.Grid, Group);
    // A label goes in just before its button. An EightLabels grid whose last two buttons are
    // unlabelled gets 18 children, a full TenLabels grid 20 and a bare one 10.
    for (size_t Index = 0; Index < 10; ++Index) {
      if (HasLabel(Spec, Index)) Node.Children.push_back(Label(Spec, Names, Index));
      Node.Children.push_back(Button(Spec, Names, Group, Index));
    }
    if (Group == 0 && Table.Frame.bTrailingBox) {
      Node.Children.push_back(
          {&UHorizontalBox::StaticClass, "HorizontalBox_158", {.Name = "UniformGridSlot_14"}});
    }
    return Node;
  }

  // Both conditions count: a bare grid shows no label even if the row has one, and the inert
  // buttons of a labelled grid have none to show.
  static bool HasLabel(const FFinishGroup& Spec, size_t Index) {
    return Spec.Grid != EFinishGrid::Bare && Spec.Buttons[Index].Label != nullptr;
  }

  // Labels of positions 1 to 5 share their button's cell in row 0; the others stand in row 1.
  FWidgetNode Label(const FFinishGroup& Spec, const FGridNames& Names, size_t Index) const {
    const bool bLowerRow = Index >= 5;
    // Index 7, for example, gives row 1, column 2, moved down by LabelDrop; index 2 gives row 0,
    // column 2, unmoved.
    FWidgetNode Node{&UTextBlock::StaticClass,
                     Names.Labels[Index],
                     {.Name = Names.LabelSlots[Index],
                      .HorizontalAlignment = HAlign_Center,
                      .VerticalAlignment = VAlign_Center,
                      .Row = bLowerRow ? 1 : 0,
                      .Column = int32(Index % 5)}};
    Node.Text = Text(Names.Labels[Index], Spec.Buttons[Index].Label, "Regular", 0, EFont::Default);
    if (bLowerRow) Node.Translation = LabelDrop;
    return Node;
  }

  FWidgetNode Button(const FFinishGroup& Spec, const FGridNames& Names, size_t Group,
                     size_t Index) const {
    const bool bLabelled = Spec.Grid != EFinishGrid::Bare;
    const bool bLowerRow = Index >= 5;
    // Labelled grids keep row 1 for the lower labels, so index 7 lands in row 2, column 2 there
    // but in row 1, column 2 of a bare grid. Position 0 is centred both ways, position 1 only
    // horizontally, and the rest fill their cells.
    FWidgetNode Node{&UButton::StaticClass,
                     nullptr,
                     {.Name = ButtonSlots[Index],
                      .HorizontalAlignment = Index < 2 ? HAlign_Center : HAlign_Fill,
                      .VerticalAlignment = Index == 0 ? VAlign_Center : VAlign_Fill,
                      .Row = bLowerRow ? (bLabelled ? 2 : 1) : 0,
                      .Column = int32(Index % 5)}};
    // The name depends on group and position alone, whatever the grid layout. The pointer is
    // borrowed from ButtonNames and is valid only while that string exists unchanged.
    Node.Name = FinishPanelEvents::ButtonNames[Group][Index].c_str();
    Node.ButtonLook = EButtonLook::ClearBackgroundNoHover;
    if (bLabelled && !bLowerRow) Node.Translation = ButtonDrop;
    // Positions 8 and 9 are hidden rather than left out, so every layout creates the same ten
    // buttons per group.
    if (Spec.Grid == EFinishGrid::EightLabels && Index >= 8) {
      Node.Visibility = ESlateVisibility::Collapsed;
    }
    FSlotValues ImageSlot{.Name = Names.ImageSlots[Index]};
    // In ten-label and bare grids the second image fills its button without padding; the other
    // images keep the default slot values.
    if (Spec.Grid != EFinishGrid::EightLabels && Index == 1) {
      ImageSlot.Padding = FMargin(0);
      ImageSlot.HorizontalAlignment = HAlign_Fill;
      ImageSlot.VerticalAlignment = VAlign_Fill;
    }
    Node.Children.push_back(
        Picture(Names.Images[Index], ImageSlot, Spec.Buttons[Index].Swatch, SwatchSize));
    return Node;
  }

  // Not owned: the row must outlive the maker. FinishPanelTree meets this by using a temporary
  // maker within one expression.
  const FFinishPanelTable& Table;
};

}  // namespace

FWidgetNode FinishPanelTree(const FFinishPanelTable& Table) {
  return FPanelTreeMaker(Table).Root();
}

// The namespace is the same string that TextKey hashes, so texts and keys change together when it
// changes. Font and click sound come from FinishPanelAssets and do not vary with the row.
FTreeStyle FinishPanelTreeStyle(const FFinishPanelTable& Table) {
  return {Table.Identity.TextNamespace, FinishPanelAssets::Font, FinishPanelAssets::ClickSound};
}
