// The finish panels' figures as a visitor's engine sees them, against the values the panels are
// specified with: the event functions and their bindings by name, the events that do nothing,
// the close caption's hover colours, and the widgets of the built trees.

#include <string>
#include <vector>

#include "Engine/ComponentDelegateBinding.h"
#include "PanelFixture.h"
#include "UMG/PanelWidget.h"
#include "UMG/TextBlock.h"
#include "UMG/UniformGridPanel.h"
#include "UMG/WidgetTree.h"

using namespace PanelTest;

namespace {

// One expected event of a panel class: a handler, the widget it belongs to and the widget's
// delegate. The rows are the single source for both lists that the binding test builds, so a wrong
// string here shows up in the function names, in the bindings, or in both.
struct FEventRow {
  // The handler's full name, compared letter for letter with the class's own functions.
  const char* Function;
  // The bound widget's name is kept apart because it can't be cut out of the function name: event
  // 7 is named after pulsante_colore01 but is bound to pulsante_oggetto01colore01.
  const char* Component;
  // Buttons of the finish groups use OnClicked; the close button also has a hover and an unhover
  // row.
  const char* Delegate;
};

// The events of a three-group panel in function-table order; a two-group panel has the first 23.
const FEventRow EventRows[] = {
    {"BndEvt__pulsante_chiudimenu_K2Node_ComponentBoundEvent_4_OnButtonClickedEvent__"
     "DelegateSignature",
     "pulsante_chiudimenu", "OnClicked"},  // 1
    {"BndEvt__pulsante_chiudimenu_K2Node_ComponentBoundEvent_5_OnButtonHoverEvent__"
     "DelegateSignature",
     "pulsante_chiudimenu", "OnHovered"},  // 2
    {"BndEvt__pulsante_chiudimenu_K2Node_ComponentBoundEvent_6_OnButtonHoverEvent__"
     "DelegateSignature",
     "pulsante_chiudimenu", "OnUnhovered"},  // 3
    {"BndEvt__pulsante_colore01_K2Node_ComponentBoundEvent_7_OnButtonClickedEvent__"
     "DelegateSignature",
     "pulsante_oggetto01colore01", "OnClicked"},  // 4
    {"BndEvt__pulsante_oggetto01colore02_K2Node_ComponentBoundEvent_8_OnButtonClickedEvent__"
     "DelegateSignature",
     "pulsante_oggetto01colore02", "OnClicked"},  // 5
    {"BndEvt__pulsante_oggetto01colore03_K2Node_ComponentBoundEvent_9_OnButtonClickedEvent__"
     "DelegateSignature",
     "pulsante_oggetto01colore03", "OnClicked"},  // 6
    {"BndEvt__pulsante_oggetto01colore04_K2Node_ComponentBoundEvent_10_OnButtonClickedEvent__"
     "DelegateSignature",
     "pulsante_oggetto01colore04", "OnClicked"},  // 7
    {"BndEvt__pulsante_oggetto01colore05_K2Node_ComponentBoundEvent_11_OnButtonClickedEvent__"
     "DelegateSignature",
     "pulsante_oggetto01colore05", "OnClicked"},  // 8
    {"BndEvt__pulsante_oggetto01colore06_K2Node_ComponentBoundEvent_12_OnButtonClickedEvent__"
     "DelegateSignature",
     "pulsante_oggetto01colore06", "OnClicked"},  // 9
    {"BndEvt__pulsante_oggetto01colore07_K2Node_ComponentBoundEvent_13_OnButtonClickedEvent__"
     "DelegateSignature",
     "pulsante_oggetto01colore07", "OnClicked"},  // 10
    {"BndEvt__pulsante_oggetto01colore08_K2Node_ComponentBoundEvent_14_OnButtonClickedEvent__"
     "DelegateSignature",
     "pulsante_oggetto01colore08", "OnClicked"},  // 11
    {"BndEvt__pulsante_oggetto01colore09_K2Node_ComponentBoundEvent_15_OnButtonClickedEvent__"
     "DelegateSignature",
     "pulsante_oggetto01colore09", "OnClicked"},  // 12
    {"BndEvt__pulsante_oggetto01colore10_K2Node_ComponentBoundEvent_16_OnButtonClickedEvent__"
     "DelegateSignature",
     "pulsante_oggetto01colore10", "OnClicked"},  // 13
    {"BndEvt__pulsante_oggetto02colore01_K2Node_ComponentBoundEvent_17_OnButtonClickedEvent__"
     "DelegateSignature",
     "pulsante_oggetto02colore01", "OnClicked"},  // 14
    {"BndEvt__pulsante_oggetto02colore02_K2Node_ComponentBoundEvent_18_OnButtonClickedEvent__"
     "DelegateSignature",
     "pulsante_oggetto02colore02", "OnClicked"},  // 15
    {"BndEvt__pulsante_oggetto02colore03_K2Node_ComponentBoundEvent_19_OnButtonClickedEvent__"
     "DelegateSignature",
     "pulsante_oggetto02colore03", "OnClicked"},  // 16
    {"BndEvt__pulsante_oggetto02colore04_K2Node_ComponentBoundEvent_20_OnButtonClickedEvent__"
     "DelegateSignature",
     "pulsante_oggetto02colore04", "OnClicked"},  // 17
    {"BndEvt__pulsante_oggetto02colore05_K2Node_ComponentBoundEvent_21_OnButtonClickedEvent__"
     "DelegateSignature",
     "pulsante_oggetto02colore05", "OnClicked"},  // 18
    {"BndEvt__pulsante_oggetto02colore06_K2Node_ComponentBoundEvent_22_OnButtonClickedEvent__"
     "DelegateSignature",
     "pulsante_oggetto02colore06", "OnClicked"},  // 19
    {"BndEvt__pulsante_oggetto02colore07_K2Node_ComponentBoundEvent_23_OnButtonClickedEvent__"
     "DelegateSignature",
     "pulsante_oggetto02colore07", "OnClicked"},  // 20
    {"BndEvt__pulsante_oggetto02colore08_K2Node_ComponentBoundEvent_24_OnButtonClickedEvent__"
     "DelegateSignature",
     "pulsante_oggetto02colore08", "OnClicked"},  // 21
    {"BndEvt__pulsante_oggetto02colore09_K2Node_ComponentBoundEvent_25_OnButtonClickedEvent__"
     "DelegateSignature",
     "pulsante_oggetto02colore09", "OnClicked"},  // 22
    {"BndEvt__pulsante_oggetto02colore10_K2Node_ComponentBoundEvent_26_OnButtonClickedEvent__"
     "DelegateSignature",
     "pulsante_oggetto02colore10", "OnClicked"},  // 23
    {"BndEvt__pulsante_oggetto03colore01_K2Node_ComponentBoundEvent_27_OnButtonClickedEvent__"
     "DelegateSignature",
     "pulsante_oggetto03colore01", "OnClicked"},  // 24
    {"BndEvt__pulsante_oggetto03colore02_K2Node_ComponentBoundEvent_28_OnButtonClickedEvent__"
     "DelegateSignature",
     "pulsante_oggetto03colore02", "OnClicked"},  // 25
    {"BndEvt__pulsante_oggetto03colore03_K2Node_ComponentBoundEvent_29_OnButtonClickedEvent__"
     "DelegateSignature",
     "pulsante_oggetto03colore03", "OnClicked"},  // 26
    {"BndEvt__pulsante_oggetto03colore04_K2Node_ComponentBoundEvent_30_OnButtonClickedEvent__"
     "DelegateSignature",
     "pulsante_oggetto03colore04", "OnClicked"},  // 27
    {"BndEvt__pulsante_oggetto03colore05_K2Node_ComponentBoundEvent_31_OnButtonClickedEvent__"
     "DelegateSignature",
     "pulsante_oggetto03colore05", "OnClicked"},  // 28
};

// The split goes by the handlers in a class, not by the groups that carry finishes. These classes
// have 23: three of the close button and ten for each of two groups.
constexpr const char* TwoGroupPanels[] = {Comodino, LettoMatrimoniale, Testata, Generico,
                                          Specchiera};
// Five more handlers for a third group make 28 here. The chair and the single bed belong to this
// list although one group of theirs carries finishes, since their classes still hold the group-3
// events.
constexpr const char* ThreeGroupPanels[] = {Armadio, LettoSingolo, Portavaligia, Scrivania, Sedia};

using PanelFiguresTest = FPanelFixture;

// The function table lists the events in table order; the binding object holds one entry per
// event in the reverse order, tying each button's delegate to its handler by name.
TEST_F(PanelFiguresTest, EveryPanelHasItsEventsAndBindingsByName) {
  // Both entries must be pairs of one type for the braced list to compile; the spans carry each
  // array with its length, and Count says how many leading rows of EventRows apply.
  for (const auto& [Panels, Count] :
       {std::pair{std::span<const char* const>(TwoGroupPanels), size_t(23)},
        std::pair{std::span<const char* const>(ThreeGroupPanels), size_t(28)}}) {
    for (const char* Path : Panels) {
      SCOPED_TRACE(Path);
      // The cast gives null for a class of another kind as well as for no class, so the assertion
      // below covers both. It ends the whole test, and the panels after this one are then not
      // looked at.
      auto* Class = Cast<UDynamicClass>(StaticLoadClass(Path));
      ASSERT_NE(Class, nullptr);
      // The binding object is made with the templates, when the first instance needs them.
      Class->PrepareForInstances();
      // The names keep the order in which the class lists its functions, because that order is
      // part of what is compared.
      std::vector<std::string> Functions;
      for (const UFunction* Function : Class->GetOwnFunctions()) {
        Functions.push_back(Function->GetName());
      }
      std::vector<std::string> ExpectedFunctions;
      std::vector<std::string> ExpectedBindings;
      // One pass fills both lists from opposite ends of the same rows.
      for (size_t Row = 0; Row < Count; ++Row) {
        ExpectedFunctions.push_back(EventRows[Row].Function);
        // With Count 23, row 0 takes EventRows[22], the event numbered 26, and row 22 takes
        // EventRows[0], the close button's click. With Count 28, row 0 takes the event numbered
        // 31. Starting from Count rather than from the array's end keeps the group-3 rows out of a
        // two-group panel's list.
        const FEventRow& Bound = EventRows[Count - 1 - Row];
        // Component, delegate and function are joined by single spaces, in the same order as the
        // entries read from the class below; the two formats have to change together.
        ExpectedBindings.push_back(std::string(Bound.Component) + " " + Bound.Delegate + " " +
                                   Bound.Function);
      }
      // Comparing whole vectors catches a missing, extra, renamed or moved function alike. As an
      // expectation it lets the bindings be checked even when the functions differ.
      EXPECT_EQ(Functions, ExpectedFunctions);
      // This one must stop the test, since element 0 is read next.
      ASSERT_EQ(Class->DynamicBindingObjects.size(), 1u);
      const auto* Binding = Cast<UComponentDelegateBinding>(Class->DynamicBindingObjects[0]);
      ASSERT_NE(Binding, nullptr);
      std::vector<std::string> Bindings;
      // Each entry is flattened to one string, so a mismatch prints the widget, the delegate and
      // the handler together.
      for (const FBlueprintComponentDelegateBinding& Entry : Binding->ComponentDelegateBindings) {
        Bindings.push_back(Entry.ComponentPropertyName.ToString() + " " +
                           Entry.DelegatePropertyName.ToString() + " " +
                           Entry.FunctionNameToBind.ToString());
      }
      EXPECT_EQ(Bindings, ExpectedBindings);
    }
  }
}

// Events that change nothing, raised by name: the collapsed buttons' and the absent group-3
// buttons' of each family, and the groups that carry no finish.
struct FInertCase {
  const char* Panel;
  std::vector<int32> Events;  // n of _K2Node_ComponentBoundEvent_<n>_
};
// The numbers follow from the table: position p of group 1 is event 6 + p, of group 2 event 16 +
// p, of group 3 event 26 + p. The bedside table has eight woods in each group, so positions 9 and
// 10 give 15, 16, 25 and 26. The double bed's ten leathers fill group 1, which leaves all of group
// 2, 17 to 26. An event that is left out of a row is simply not tested as inert.
const FInertCase InertCases[] = {
    {Comodino, {15, 16, 25, 26}},
    {Testata, {15, 16, 25, 26}},
    {Generico, {15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26}},
    {Specchiera, {15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26}},
    {LettoMatrimoniale, {17, 18, 19, 20, 21, 22, 23, 24, 25, 26}},
    {LettoSingolo, {17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31}},
    {Sedia, {17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31}},
    {Armadio, {25, 26, 27, 28, 29, 30, 31}},
    {Portavaligia, {25, 26, 27, 28, 29, 30, 31}},
    {Scrivania, {25, 26, 27, 28, 29, 30, 31}},
};

// The part tags that the panels' finishes reach.
constexpr const char* PartTags[] = {"a_armadio_struttura", "a_armadio_ante", "a_comodino",
                                    "a_lettomatrimoniale", "a_lettosingolo", "a_testata",
                                    "a_portavaligia",      "a_scrivania",    "a_sedia",
                                    "a_specchiera"};

// Raises each listed handler directly on the panel, past the buttons, because a collapsed button
// can't be reached with the pointer. The furniture offers a part for every tag in PartTags, so a
// handler that did apply a finish to one of them would have something to change.
TEST_F(PanelFiguresTest, InertEventsByNameChangeNoMaterial) {
  // One actor serves all the cases and is not reset between them, so finishes put on by one case's
  // event 7 stay on its part during the next.
  AActor* Furniture = SpawnFurniture("mobile");
  for (const char* Tag : PartTags) {
    // The tag doubles as the component's name, which keeps the names distinct because no tag is
    // listed twice.
    UStaticMeshComponent* Part = AddPart(Furniture, Tag, {Tag});
    // Every part gets the bedside table's mesh, whatever its tag; the test looks at material
    // changes, not at shapes.
    Part->SetStaticMesh(Cast<UStaticMesh>(StaticLoadObject(
        UStaticMesh::StaticClass(), "/Game/asset_scene/modelli/comodino/a_comodino.a_comodino")));
  }
  for (const FInertCase& Case : InertCases) {
    SCOPED_TRACE(Case.Panel);
    UFinishPanelWidget* Panel = OpenPanel(Case.Panel);
    ASSERT_NE(Panel, nullptr);
    const std::string Infix = "_K2Node_ComponentBoundEvent_";
    // Finds a handler by its event number, or returns null when the class has none with it.
    auto EventNamed = [&](int32 Number) -> UFunction* {
      for (UFunction* Function : Panel->GetClass()->GetOwnFunctions()) {
        // The underscore after the number makes the match exact: without it, 2 would also be found
        // in 20 to 29.
        if (Function->GetName().find(Infix + std::to_string(Number) + "_") != std::string::npos)
          return Function;
      }
      return nullptr;
    };
    for (int32 Number : Case.Events) {
      UFunction* Event = EventNamed(Number);
      ASSERT_NE(Event, nullptr) << Number;
      // The cursor has to be taken before the event is raised, as changes are counted from it
      // onward. Taking a new one for each event ties a change to the handler that made it.
      const uint64 Cursor = Trace().End();
      Panel->ProcessEvent(Event, nullptr);
      EXPECT_TRUE(MaterialChangesSince(Cursor).empty()) << Event->GetName();
    }
    // The first finish of group 1 of a furniture panel is no inert event: it changes a part.
    if (Case.Panel != std::string(Generico)) {
      // This is the counter-check: if the trace recorded nothing or the parts were out of reach,
      // the empty results above would prove nothing. The generic panel is left out because neither
      // of its groups carries a finish. The comparison goes through std::string to compare the
      // text of the paths and not their addresses.
      const uint64 Cursor = Trace().End();
      Panel->ProcessEvent(EventNamed(7), nullptr);
      EXPECT_FALSE(MaterialChangesSince(Cursor).empty()) << "event 7";
    }
    Panel->RemoveFromParent();
  }
}

// Every panel's close caption turns red under the pointer and white again when it leaves, in
// the caption and in the two colour members the events keep.
TEST_F(PanelFiguresTest, CloseCaptionHoverColoursOnEveryPanel) {
  // Ones and zeros are exact in floating point, so the colours can be compared without a
  // tolerance.
  const FLinearColor Red(1, 0, 0, 1), White(1, 1, 1, 1);
  for (const char* Path : PanelClassPaths) {
    SCOPED_TRACE(Path);
    UFinishPanelWidget* Panel = OpenPanel(Path);
    ASSERT_NE(Panel, nullptr);
    // A lambda, so that each check reads the caption's present colour and not a copy taken at the
    // start.
    auto Caption = [&] { return Panel->testo_chiudi->ColorAndOpacity.GetSpecifiedColor(); };
    // The starting colour is checked first, so that the red below is known to come from the hover.
    EXPECT_EQ(Caption(), White);
    ASSERT_TRUE(PointAt("pulsante_chiudimenu"));
    // A frame runs between moving the pointer and reading the colours, here and after the pointer
    // leaves.
    TickFrames(1);
    EXPECT_EQ(Caption(), Red);
    // Hovering fills member 0 and leaving fills member 1, so each event is checked in its own
    // member.
    EXPECT_EQ(Panel->MakeStructSlateColors[0].GetSpecifiedColor(), Red);
    PointAway();
    TickFrames(1);
    EXPECT_EQ(Caption(), White);
    EXPECT_EQ(Panel->MakeStructSlateColors[1].GetSpecifiedColor(), White);
    Panel->RemoveFromParent();
  }
}

// One figure of a widget of a built tree, as text.
enum class EFigure : uint8 { Parent, Slot, Padding, Cell, Translation, Typeface, Namespace };

// Writes left, top, right and bottom in that order, so 50 above a title reads "0 50 0 0". The %g
// form drops trailing zeros and keeps six significant digits; four such numbers with their spaces
// fit well within the buffer.
std::string Format(const FMargin& Margin) {
  char Text[96];
  std::snprintf(Text, sizeof(Text), "%g %g %g %g", Margin.Left, Margin.Top, Margin.Right,
                Margin.Bottom);
  return Text;
}

// Turns one figure into the text that the table expects. Parent, slot, padding and cell come from
// the widget's slot and give "none" when there is no slot; translation, typeface and namespace
// come from the widget itself.
std::string ReadFigure(const UWidget& Widget, EFigure Figure) {
  const UPanelSlot* Slot = Widget.Slot;
  switch (Figure) {
    case EFigure::Parent:
      return Slot && Slot->Parent ? Slot->Parent->GetName() : "none";
    case EFigure::Slot:
      return Slot ? Slot->GetName() : "none";
    case EFigure::Padding:
      return Slot ? Format(Slot->GetContentAlignment().Padding) : "none";
    case EFigure::Cell: {
      // The cast also fails for a slot of another panel type, so a widget outside a uniform grid
      // reads "none" rather than a made-up cell. Row comes before column: "2 0" is the third row,
      // first column.
      const auto* Cell = Cast<UUniformGridSlot>(Slot);
      return Cell ? std::to_string(Cell->Row) + " " + std::to_string(Cell->Column) : "none";
    }
    case EFigure::Translation: {
      char Text[64];
      std::snprintf(Text, sizeof(Text), "%g %g", Widget.RenderTransform.Translation.X,
                    Widget.RenderTransform.Translation.Y);
      return Text;
    }
    case EFigure::Typeface: {
      // A widget that is no text block gets its own wording, which tells a wrong widget apart from
      // a wrong typeface.
      const auto* Text = Cast<UTextBlock>(&Widget);
      return Text ? Text->Font.TypefaceFontName.ToString() : "not a text";
    }
    case EFigure::Namespace: {
      const auto* Text = Cast<UTextBlock>(&Widget);
      return Text ? Text->GetText().GetNamespace() : "not a text";
    }
  }
  // Reached only by a value outside the enumeration; the empty text matches no row of the table.
  return {};
}

// One row of the table: which widget of which panel to find, what to read from it and the text
// that must come out.
struct FWidgetFigure {
  const char* Panel;
  const char* Widget;
  EFigure Figure;
  // Besides a figure's text this may be "absent", which demands that the tree has no widget of
  // that name; Figure is then not used.
  const char* Expected;
};

// Expected texts must be spelled as ReadFigure prints them, since they are compared as strings: "0
// 40", not "0.0 40.0".
const FWidgetFigure WidgetFigures[] = {
    // The desk's, the luggage rack's and the mirror unit's group-1 grids end with an empty box in
    // cell (0, 0); the wardrobe's and the bedside table's have none.
    {Scrivania, "HorizontalBox_158", EFigure::Parent, "UniformGridPanel_301"},
    {Scrivania, "HorizontalBox_158", EFigure::Cell, "0 0"},
    {Portavaligia, "HorizontalBox_158", EFigure::Parent, "UniformGridPanel_301"},
    {Comodino, "HorizontalBox_158", EFigure::Parent, "absent"},
    {Armadio, "HorizontalBox_158", EFigure::Parent, "absent"},
    {Specchiera, "HorizontalBox_158", EFigure::Parent, "UniformGridPanel_301"},
    // The generic panel: group titles 50 below, grids 20 below what stands above them.
    {Generico, "testo_oggetto01", EFigure::Padding, "0 50 0 0"},
    {Generico, "testo_oggetto02", EFigure::Padding, "0 50 0 0"},
    {Generico, "UniformGridPanel_301", EFigure::Padding, "0 20 0 0"},
    {Generico, "UniformGridPanel", EFigure::Padding, "0 20 0 0"},
    {Comodino, "testo_oggetto01", EFigure::Padding, "0 40 0 0"},
    {Comodino, "UniformGridPanel_301", EFigure::Padding, "0 0 0 0"},
    // The headboard's texts and grid slots.
    {Testata, "menu_name", EFigure::Namespace, "[44D1A568400B574F1EC70DAA9AA0EABD]"},
    {Testata, "testo_chiudi", EFigure::Namespace, "[44D1A568400B574F1EC70DAA9AA0EABD]"},
    {Testata, "UniformGridPanel_301", EFigure::Slot, "VerticalBoxSlot_13"},
    {Testata, "UniformGridPanel", EFigure::Slot, "VerticalBoxSlot_16"},
    {Comodino, "UniformGridPanel_301", EFigure::Slot, "VerticalBoxSlot_5"},
    {Comodino, "UniformGridPanel", EFigure::Slot, "VerticalBoxSlot_15"},
    {Specchiera, "UniformGridPanel_301", EFigure::Slot, "VerticalBoxSlot_6"},
    {LettoMatrimoniale, "menu_name", EFigure::Namespace, "[AF88E8A149A735F762FE8EB7570F9318]"},
    {LettoSingolo, "menu_name", EFigure::Namespace, "[5E107B554C6096FF1B040FBE9F2AA1F9]"},
    {Generico, "menu_name", EFigure::Namespace, "[CABF75C846E2B5C4F25949A187475DA9]"},
    {Portavaligia, "menu_name", EFigure::Namespace, "[E19059C9428D59D65290629C696A3EE9]"},
    {Scrivania, "menu_name", EFigure::Namespace, "[F8AA7A12424A814D8C8425875AF7320C]"},
    // Typefaces: the title "Regular", the close caption "Font", the grid labels "Regular".
    {Armadio, "menu_name", EFigure::Typeface, "Regular"},
    {Armadio, "testo_chiudi", EFigure::Typeface, "Font"},
    {Testata, "testo_chiudi", EFigure::Typeface, "Font"},
    {Specchiera, "testo_chiudi", EFigure::Typeface, "Font"},
    {Specchiera, "TextBlock_592", EFigure::Typeface, "Regular"},
    // Render translations: row-1 labels stand 40 lower, row-0 buttons 70 lower.
    {Specchiera, "TextBlock_1073", EFigure::Translation, "0 40"},
    {Specchiera, "TextBlock_1305", EFigure::Translation, "0 40"},
    {Specchiera, "TextBlock_592", EFigure::Translation, "0 0"},
    {Specchiera, "pulsante_oggetto01colore02", EFigure::Translation, "0 70"},
    {Specchiera, "pulsante_oggetto01colore06", EFigure::Translation, "0 0"},
    {Specchiera, "TextBlock_1073", EFigure::Cell, "1 0"},
    {Specchiera, "pulsante_oggetto01colore06", EFigure::Cell, "2 0"},
    {Specchiera, "TextBlock_1073", EFigure::Slot, "UniformGridSlot_40"},
};

// Each row opens its panel afresh and takes it off the screen again, so rows don't depend on their
// order or on one another.
TEST_F(PanelFiguresTest, BuiltTreesHoldTheirWidgetsFigures) {
  for (const FWidgetFigure& Row : WidgetFigures) {
    SCOPED_TRACE(std::string(Row.Panel) + " " + Row.Widget);
    UFinishPanelWidget* Panel = OpenPanel(Row.Panel);
    ASSERT_NE(Panel, nullptr);
    const UWidget* Widget = Panel->WidgetTree->FindWidget(FName(Row.Widget));
    // A missing widget becomes the text "absent" instead of a failed assertion, so the same
    // comparison serves rows that expect a widget and rows that expect none, such as
    // HorizontalBox_158 on the wardrobe's panel.
    EXPECT_EQ(Widget ? ReadFigure(*Widget, Row.Figure) : std::string("absent"), Row.Expected);
    Panel->RemoveFromParent();
  }
}

}  // namespace
