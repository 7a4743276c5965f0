/*
 * Drives the viewport's pointer handling against a small menu class assembled at run time and
 * checks which handlers run, in which order. The class is built once, with a template tree,
 * binding records, reflected members and native functions, and each menu instance copies the tree
 * and binds to its own copy. Every handler appends its function name to the instance's Calls,
 * which the tests compare with an expected sequence. The viewport is global, so each test that
 * places menus opens an FScopedScreen first, and the pointer must be moved over a button before it
 * is pressed.
 */
#include <gtest/gtest.h>

#include "Core/Log.h"
#include "CoreUObject/Property.h"
#include "CoreUObject/ReflectedRecords.h"
#include "CoreUObject/Script.h"
#include "UMG/UMGModule.h"
#include "WidgetTestSupport.h"

using namespace UMGTest;

namespace {

// A converted-style menu class: members bound by widget name, handlers bound by its records.
class UTestMenuWidget : public UUserWidget {
 public:
  // Index 0 must hold the template tree, which BuildTestMenuTemplate puts there; at() throws if
  // the list is empty.
  void InitializeConvertedWidget() override {
    auto* Class = static_cast<UDynamicClass*>(GetClass());
    InitializeWidgetFromClass(this, Class, false, true,
                              Cast<UWidgetTree>(Class->MiscConvertedSubobjects.at(0)), {}, {});
  }

  // Initialisation fills these four pointers by name, so each must match a widget name in the
  // template and be listed in GetTestMenuClass. They point into the instance's own tree.
  UHorizontalBox* pannello = nullptr;
  UButton* pulsante_uno = nullptr;
  UButton* pulsante_due = nullptr;
  UTextBlock* testo_uno = nullptr;
  // Names of the handlers that ran, oldest first; it includes Construct, which runs when the menu
  // is added to the viewport.
  TArray<std::string> Calls;
};

// Both buttons share this one object, so a test can compare played sounds by pointer.
UObject* ClickSound() {
  static UObject* const Sound = NewObject<UObject>(nullptr, FName("UMGTestClickSound"));
  return Sound;
}

// One native body serves every handler: the function being executed is read from the stack frame,
// and its name tells the calls apart. The cast is unchecked, so this may be set only on functions
// of the test menu class.
void RecordCall(UObject* Context, FFrame& Stack, void*) {
  static_cast<UTestMenuWidget*>(Context)->Calls.push_back(Stack.Node->GetName());
}

void BuildTestMenuTemplate(UDynamicClass* Class) {
  auto* Binding = NewObject<UComponentDelegateBinding>(Class, FName("ComponentDelegateBinding_1"));
  Class->DynamicBindingObjects.push_back(Binding);
  // The last two records are wrong on purpose, one in its widget and one in its event. The first
  // button has hover records only, so pressing it would leave no entry in Calls.
  Binding->ComponentDelegateBindings = {
      {"pulsante_uno", "OnHovered", "HoverUno"},   {"pulsante_uno", "OnUnhovered", "UnhoverUno"},
      {"pulsante_due", "OnHovered", "HoverDue"},   {"pulsante_due", "OnUnhovered", "UnhoverDue"},
      {"pulsante_due", "OnPressed", "PressDue"},   {"pulsante_due", "OnReleased", "ReleaseDue"},
      {"pulsante_due", "OnClicked", "ClickDue"},   {"non_esiste", "OnClicked", "ClickDue"},
      {"pulsante_due", "OnNonEsiste", "ClickDue"},
  };
  auto* Tree = NewObject<UWidgetTree>(Class, FName("WidgetTree"), RF_Public | RF_Transactional);
  Class->MiscConvertedSubobjects.push_back(Tree);
  auto* Canvas = NewObject<UCanvasPanel>(Tree, FName("canvas"));
  Tree->RootWidget = Canvas;
  auto [Panel, PanelSlot] = AddWidget<UHorizontalBox, UCanvasPanelSlot>(Tree, Canvas, "pannello");
  // Anchored to the left edge and stretched in height, the panel is 640 wide. The tests rely on
  // this when they use x = 1000 as a point off the menu.
  PlaceOnCanvas(PanelSlot, FAnchors(0, 0, 0, 1), FMargin(0, 0, 640, 0));
  auto [Column, ColumnSlot] = AddWidget<UVerticalBox, UHorizontalBoxSlot>(Tree, Panel, "colonna");
  ColumnSlot->SetSize(FSlateChildSize(ESlateSizeRule::Fill));
  for (auto [Name, LabelName] :
       {std::pair{"pulsante_uno", "testo_uno"}, {"pulsante_due", "testo_due"}}) {
    auto [Button, Row] = AddWidget<UButton, UVerticalBoxSlot>(Tree, Column, Name);
    // The space above each row keeps the two buttons apart, so the centre of one never lies on the
    // other.
    Row->SetPadding(FMargin(0, 100, 0, 0));
    Button->WidgetStyle.PressedSlateSound.SetResourceObject(ClickSound());
    AddLabel(Tree, Button, LabelName, "Etichetta");
  }
}

// The class is created on the first call and reused afterwards. Without the early return, its
// members and functions would be registered again for every menu.
UClass* GetTestMenuClass() {
  static UClass* Class = nullptr;
  if (Class) return Class;
  // Size and alignment come from the real C++ type, since the member offsets registered below are
  // applied to instances allocated from this class.
  CreateClassObject("/Game/Tests/UMGTestMenu", "UMGTestMenu_C", Class, nullptr,
                    sizeof(UTestMenuWidget), alignof(UTestMenuWidget), CLASS_Constructed, 0,
                    "Engine", &InternalConstructor<UTestMenuWidget>, nullptr, nullptr,
                    &UUserWidget::StaticClass, nullptr, true, &BuildTestMenuTemplate);
  const std::pair<const char*, int32> Members[] = {
      {"pannello", STRUCT_OFFSET(UTestMenuWidget, pannello)},
      {"pulsante_uno", STRUCT_OFFSET(UTestMenuWidget, pulsante_uno)},
      {"pulsante_due", STRUCT_OFFSET(UTestMenuWidget, pulsante_due)},
      {"testo_uno", STRUCT_OFFSET(UTestMenuWidget, testo_uno)},
  };
  for (const auto& [Name, Offset] : Members) {
    Class->AddProperty(
        new FObjectProperty(FName(Name), CPF_BlueprintVisible, Offset, UWidget::StaticClass()));
  }
  // Apart from Construct, these names must match the function names in the binding records, or an
  // event would find no handler to run.
  for (const char* Name : {"Construct", "HoverUno", "UnhoverUno", "HoverDue", "UnhoverDue",
                           "PressDue", "ReleaseDue", "ClickDue"}) {
    auto* Function = NewObject<UFunction>(Class, UFunction::StaticClass(), FName(Name));
    Function->FunctionFlags = FUNC_Native | FUNC_Event;
    Function->Func = &RecordCall;
    Class->AddFunctionToFunctionMap(Function);
  }
  return Class;
}

UTestMenuWidget* AddTestMenu() {
  auto* Menu = NewObject<UTestMenuWidget>(nullptr, GetTestMenuClass());
  Menu->AddToViewport(0);
  return Menu;
}

// A widget without a place gives a point left of and above the screen's origin, where these menus
// have nothing to hit.
FVector2D CenterOf(const UWidget* Widget) {
  return FGameViewport::Get().GetWidgetCenter(Widget).value_or(FVector2D(-1, -1));
}

}  // namespace

TEST(ViewportInputTest, InitialisationCopiesTheTreeAndBindsByName) {
  FScopedScreen Screen;
  // The counts below are exact, so messages from earlier tests must be gone before the menus are
  // created.
  FOutputLog::Get().Clear();
  UTestMenuWidget* Menu = AddTestMenu();
  UTestMenuWidget* Other = AddTestMenu();
  EXPECT_EQ(Menu->Calls, TArray<std::string>{"Construct"});
  ASSERT_NE(Menu->pulsante_due, nullptr);
  EXPECT_EQ(Menu->pulsante_due, Menu->WidgetTree->FindWidget("pulsante_due"));
  EXPECT_EQ(Menu->pannello->GetName(), "pannello");
  EXPECT_NE(Menu->pulsante_due, Other->pulsante_due);
  EXPECT_TRUE(Menu->pulsante_due->OnClicked.Contains(Menu, "ClickDue"));
  EXPECT_FALSE(Menu->pulsante_due->OnClicked.Contains(Other, "ClickDue"));
  // The entry naming no member is skipped silently; the one naming no event is reported.
  EXPECT_EQ(FOutputLog::Get().Count("LogDelegateBinding"), 2);
  // One bad event name reported by each of the two menus gives 2. As the total is also 2, the
  // record with the unknown widget added nothing.
  EXPECT_EQ(FOutputLog::Get().Count("LogDelegateBinding", "OnNonEsiste"), 2);
  auto* Template = Cast<UWidgetTree>(
      static_cast<UDynamicClass*>(GetTestMenuClass())->MiscConvertedSubobjects[0]);
  // Binding must touch only the copies; the template, shared by all instances, stays unbound.
  EXPECT_FALSE(Cast<UButton>(Template->FindWidget("pulsante_due"))->OnClicked.IsBound());
}

TEST(ViewportInputTest, HoverPressAndClickSequence) {
  FScopedScreen Screen;
  UTestMenuWidget* Menu = AddTestMenu();
  FGameViewport& Viewport = FGameViewport::Get();
  // Drops the Construct entry, so the expected list holds pointer events only.
  Menu->Calls.clear();
  Viewport.SetPointerPosition(CenterOf(Menu->pulsante_uno));
  // A move within the same button must not log a second HoverUno.
  Viewport.SetPointerPosition(CenterOf(Menu->pulsante_uno) + FVector2D(1, 0));
  Viewport.SetPointerPosition(CenterOf(Menu->pulsante_due));
  EXPECT_TRUE(Viewport.PointerDown());
  EXPECT_TRUE(Viewport.PointerUp());
  // Pressed on the button, released off it: no click.
  Viewport.PointerDown();
  Viewport.SetPointerPosition({1000, 10});
  Viewport.PointerUp();
  // In the second press, moving away logs UnhoverDue at once, while the release still goes to the
  // button that was pressed, hence ReleaseDue without ClickDue.
  const TArray<std::string> Expected = {"HoverUno", "UnhoverUno", "HoverDue",
                                        "PressDue", "ReleaseDue", "ClickDue",
                                        "PressDue", "UnhoverDue", "ReleaseDue"};
  EXPECT_EQ(Menu->Calls, Expected);
  // The sound belongs to the press, not the click: two presses play it twice although only one
  // ended in a click.
  EXPECT_EQ(Viewport.GetPlayedSounds(), (TArray<UObject*>{ClickSound(), ClickSound()}));
  EXPECT_FALSE(Viewport.HitTest({1000, 10}).TookPointer());
}

TEST(ViewportInputTest, ButtonHiddenDuringThePressGetsNoClick) {
  for (ESlateVisibility Change : {ESlateVisibility::Hidden, ESlateVisibility::Collapsed}) {
    FScopedScreen Screen;
    UTestMenuWidget* Menu = AddTestMenu();
    FGameViewport& Viewport = FGameViewport::Get();
    Viewport.SetPointerPosition(CenterOf(Menu->pulsante_due));
    Viewport.PointerDown();
    // Changing visibility calls no handler by itself, and the release that follows then logs
    // neither ReleaseDue nor ClickDue.
    Menu->pulsante_due->SetVisibility(Change);
    Viewport.PointerUp();
    EXPECT_EQ(Menu->Calls, (TArray<std::string>{"Construct", "HoverDue", "PressDue"}));
    // The next frame finds nothing under the pointer any more.
    Viewport.RefreshHover();
    EXPECT_EQ(Menu->Calls.back(), "UnhoverDue");
  }
}

TEST(ViewportInputTest, RemovedWidgetLeavesTheViewport) {
  FScopedScreen Screen;
  UTestMenuWidget* Menu = AddTestMenu();
  // Taken while the menu is still placed. After the removal CenterOf could return its fallback
  // point, and a miss there would prove nothing.
  const FVector2D Point = CenterOf(Menu->pulsante_uno);
  EXPECT_EQ(FGameViewport::Get().HitTest(Point).Button, Menu->pulsante_uno);
  Menu->RemoveFromParent();
  EXPECT_FALSE(Menu->IsInViewport());
  EXPECT_EQ(FGameViewport::Get().HitTest(Point).Button, nullptr);
  EXPECT_EQ(FGameViewport::Get().FindVisibleWidgetByName("pulsante_uno"), nullptr);
}

TEST(ViewportInputTest, ModuleHooksRegisterOnce) {
  // The first call makes sure the hooks exist whichever tests ran before; the second must then
  // leave both counts unchanged.
  InitializeUMGModule();
  const size_t Cleanups = FEngine::Get().WorldCleanup.size();
  const size_t Ticks = FEngine::Get().PreWorldTick.size();
  InitializeUMGModule();
  EXPECT_EQ(FEngine::Get().WorldCleanup.size(), Cleanups);
  EXPECT_EQ(FEngine::Get().PreWorldTick.size(), Ticks);
}
