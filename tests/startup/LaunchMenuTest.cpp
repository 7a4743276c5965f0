// The launch menu driven as a visitor uses it: the intro, the two layouts, hover colours, the
// options column, the room buttons, the quit button and the click sound.

#include <algorithm>

#include "Engine/GameUserSettings.h"
#include "LaunchMenuFixture.h"
#include "UMG/Button.h"
#include "UMG/HorizontalBox.h"
#include "UMG/TextBlock.h"
#include "UMG/WidgetAnimation.h"

using namespace StartupTest;
using EngineTest::Describe;
using V = ESlateVisibility;

namespace {

// Table rows appear by name in failure messages.
template <typename TCase>
requires requires(const TCase& Case) {
  // The constraint keeps this template away from types without a Name member, for which its body
  // would not compile.
  Case.Name;
}
void PrintTo(const TCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

// The five panels and the three layout-dependent controls, in the order of the tables below.
constexpr UHorizontalBox* avvio_widget_C::*Panels[] = {
    &avvio_widget_C::pannello_intro, &avvio_widget_C::pannello_menu00,
    &avvio_widget_C::pannello_menu01, &avvio_widget_C::pannello_menu02,
    &avvio_widget_C::pannello_caricamento};
// Pointers to members rather than to widgets: one table serves whichever menu instance a test
// passes in, through the .* operator.
constexpr UButton* avvio_widget_C::*Controls[] = {&avvio_widget_C::pulsante_chiudiprogramma_desktop,
                                                  &avvio_widget_C::pulsante_qualitagrafica,
                                                  &avvio_widget_C::pulsante_chiudiprogramma_web};

// One row gives the build flags of a menu and the state they must lead to. The array positions
// correspond to Panels and Controls, so a change of order in one table has to be made in the other
// too.
struct FLayoutCase {
  const char* Name;
  bool bForPC, bForWeb;
  // Right after Construct: intro, menu00, menu01, menu02, loading; desktop quit, options, web quit.
  V PanelsAfterConstruct[5];
  V ControlsAfterConstruct[3];
  // False when neither flag is set: the splash then keeps opacity 1 and no panel changes when the
  // intro's time has passed.
  bool bIntroPlays;
};

// A panel that Construct leaves alone keeps its class default: drawn, letting the pointer through
// to its children.
constexpr V Kept = V::SelfHitTestInvisible;

// clang-format off
const FLayoutCase LayoutCases[] = {
    {"Desktop", true, false, {Kept, V::Hidden, V::Hidden, V::Hidden, V::Hidden},
     {V::Visible, V::Visible, V::Collapsed}, true},
    {"Web", false, true, {Kept, V::Hidden, V::Hidden, V::Collapsed, V::Hidden},
     {V::Collapsed, V::Collapsed, V::Visible}, true},
    {"BothIsDesktop", true, true, {Kept, V::Hidden, V::Hidden, V::Hidden, V::Hidden},
     {V::Visible, V::Visible, V::Collapsed}, true},
    {"NeitherChangesNothing", false, false, {Kept, Kept, Kept, Kept, Kept},
     {V::Visible, V::Visible, V::Visible}, false},
};
// clang-format on

class LaunchMenuLayoutTest : public FLaunchMenuFixture,
                             public ::testing::WithParamInterface<FLayoutCase> {
 protected:
  // The parameters are references to arrays of exactly five and three elements, so a table of
  // another length does not compile and the fixed loop bounds below stay within range.
  static void ExpectVisibilities(const avvio_widget_C& Menu, const V (&PanelsExpected)[5],
                                 const V (&ControlsExpected)[3]) {
    for (size_t Index = 0; Index < 5; ++Index) {
      // The subscript binds before .*, so this first picks the member pointer from the table and
      // then applies it to the menu.
      EXPECT_EQ((Menu.*Panels[Index])->GetVisibility(), PanelsExpected[Index])
          << (Menu.*Panels[Index])->GetName();
    }
    for (size_t Index = 0; Index < 3; ++Index) {
      EXPECT_EQ((Menu.*Controls[Index])->GetVisibility(), ControlsExpected[Index])
          << (Menu.*Controls[Index])->GetName();
    }
  }
};

}  // namespace

TEST_P(LaunchMenuLayoutTest, ConstructChoosesTheLayoutAndTheIntro) {
  const FLayoutCase& Case = GetParam();
  avvio_widget_C* Menu = ShowOwnMenu(Case.bForPC, Case.bForWeb);
  ASSERT_NE(Menu, nullptr);
  ExpectVisibilities(*Menu, Case.PanelsAfterConstruct, Case.ControlsAfterConstruct);
  // The intro starts the splash transparent; without it the splash keeps its full opacity.
  EXPECT_EQ(Menu->GetWidgetFromName("immagine01")->GetRenderOpacity(), Case.bIntroPlays ? 0 : 1);

  // Stops one frame short of the end. At 60 frames a second that is frame 179 of 180, and the
  // panels must still be as Construct left them.
  AdvanceSeconds(IntroSeconds - FrameSeconds());
  ExpectVisibilities(*Menu, Case.PanelsAfterConstruct, Case.ControlsAfterConstruct);

  V PanelsAfterIntro[5];
  std::copy(std::begin(Case.PanelsAfterConstruct), std::end(Case.PanelsAfterConstruct),
            PanelsAfterIntro);
  // Positions 1 and 2 are pannello_menu00 and pannello_menu01, the two panels that the end of the
  // intro reveals. The options and loading panels keep their earlier state, so in the Web row
  // position 3 stays Collapsed.
  if (Case.bIntroPlays) PanelsAfterIntro[1] = PanelsAfterIntro[2] = V::Visible;
  TickFrames(1);
  ExpectVisibilities(*Menu, PanelsAfterIntro, Case.ControlsAfterConstruct);
  // Two more seconds show that the layout has settled and nothing changes it later.
  AdvanceSeconds(2);
  ExpectVisibilities(*Menu, PanelsAfterIntro, Case.ControlsAfterConstruct);
}

INSTANTIATE_TEST_SUITE_P(Flags, LaunchMenuLayoutTest, ::testing::ValuesIn(LayoutCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

using LaunchMenuTest = FLaunchMenuFixture;

TEST_F(LaunchMenuTest, MenuAppearsWhenTheThreeSecondFadeEnds) {
  avvio_widget_C* Menu = StartupMenu();
  ASSERT_NE(Menu, nullptr);
  UWidget* Splash = Menu->GetWidgetFromName("immagine01");
  ASSERT_NE(Splash, nullptr);
  EXPECT_TRUE(IsShown("immagine01"));
  EXPECT_FLOAT_EQ(Splash->GetRenderOpacity(), 0);

  // Four seconds at 60 frames a second: enough to pass the expected frame 180, yet the loop still
  // ends if the menu never appears.
  constexpr int MaxFrames = 240;
  int RevealFrame = 0;
  // RevealFrame is both result and stop condition. Frames count from 1, so 0 can only mean that
  // the menu has not been seen yet.
  for (int Frame = 1; Frame <= MaxFrames && !RevealFrame; ++Frame) {
    TickFrames(1);
    const bool bMenuShown = IsShown("pannello_menu00") && IsShown("pannello_menu01");
    // Either both panels appear or neither; no button can be reached before.
    EXPECT_EQ(IsShown("pannello_menu00"), IsShown("pannello_menu01")) << "frame " << Frame;
    if (bMenuShown) {
      RevealFrame = Frame;
    } else {
      ASSERT_FALSE(IsShown("pulsante_avviaesperienza01")) << "frame " << Frame;
    }
    // One and two seconds into the intro the splash is fully opaque. Together with the zero
    // opacity checked before the loop and after it, this pins a fade in, a hold and a fade out.
    if (Frame == 60 || Frame == 120) {
      EXPECT_NEAR(Splash->GetRenderOpacity(), 1, 1e-3) << "frame " << Frame;
    }
  }
  ASSERT_NE(RevealFrame, 0) << "the menu never appeared";
  const double RevealSeconds = RevealFrame * double(FrameSeconds());
  // The margin of 1e-6 absorbs the rounding of the frame length. The accepted window is one frame
  // wide, from 3 seconds to just over 3 seconds plus a frame.
  EXPECT_GE(RevealSeconds, IntroSeconds - 1e-6) << "frame " << RevealFrame;
  EXPECT_LT(RevealSeconds, IntroSeconds + FrameSeconds() + 1e-6) << "frame " << RevealFrame;
  // Pins the exact frame as well: 180 frames of 1/60 second make 3 seconds.
  EXPECT_EQ(RevealFrame, 180);
  ASSERT_TRUE(IsShown("pulsante_avviaesperienza01"));
  EXPECT_TRUE(ScreenLine("pulsante_avviaesperienza01")->bClickable);

  // The splash stays transparent under the menu.
  EXPECT_EQ(Splash->GetRenderOpacity(), 0);
  AdvanceSeconds(2);
  EXPECT_EQ(Splash->GetRenderOpacity(), 0);
  EXPECT_TRUE(IsShown("pannello_menu01"));
}

TEST_F(LaunchMenuTest, HoverTurnsExactlyItsLabelRedAndLeavingTurnsItWhite) {
  ASSERT_TRUE(OpenOptions());
  // Each of the eleven buttons is checked against all eleven labels, 121 comparisons under the
  // pointer and 121 after it has left, so a handler wired to a neighbour's label is caught.
  for (const FLabelledButton& Row : HoverButtons) {
    SCOPED_TRACE(Row.Button);
    ASSERT_TRUE(PointAt(Row.Button));
    EXPECT_EQ(FGameViewport::Get().GetHoveredButton(), FindShown(Row.Button));
    for (const FLabelledButton& Other : HoverButtons) {
      // Both loops take references into the same array, so comparing addresses tells whether Other
      // is the hovered row without comparing strings.
      EXPECT_EQ(LabelColour(Other.Label), &Other == &Row ? HoverRed : LabelWhite) << Other.Label;
    }
    // The web label is not drawn in the desktop layout and LabelColour would answer black for it,
    // so its colour is read from the widget itself.
    EXPECT_EQ(StartupMenu()->testo_chiudiprogramma_web->ColorAndOpacity.GetSpecifiedColor(),
              LabelWhite);
    PointAway();
    for (const FLabelledButton& Other : HoverButtons) {
      EXPECT_EQ(LabelColour(Other.Label), LabelWhite) << Other.Label;
    }
  }
}

TEST_F(LaunchMenuTest, WebQuitControlIsAbsentFromTheDesktopLayout) {
  ASSERT_TRUE(WaitForMenu());
  EXPECT_FALSE(ScreenLine("pulsante_chiudiprogramma_web"));
  EXPECT_FALSE(ScreenLine("testo_chiudiprogramma_web"));
  // Where its row would be, below the desktop quit button, there is nothing to hover.
  const std::optional<FGeometry> Quit =
      FGameViewport::Get().GetWidgetGeometry(FindShown("pulsante_chiudiprogramma_desktop"));
  // The geometry is optional and is dereferenced next, so the test has to stop here when the
  // button has none.
  ASSERT_TRUE(Quit);
  // The point lies 100 units plus half a button height below the quit button's lower edge. For a
  // button at Y 600 that is 80 high, Y is 600 + 120 + 100 = 820, which is 140 below its edge at
  // 680.
  const FVector2D WhereWebRowWouldBe{Quit->GetCenter().X,
                                     Quit->Position.Y + Quit->Size.Y * 1.5f + 100};
  PointAt(WhereWebRowWouldBe);
  EXPECT_EQ(FGameViewport::Get().GetHoveredButton(), nullptr);
  EXPECT_EQ(StartupMenu()->testo_chiudiprogramma_web->ColorAndOpacity.GetSpecifiedColor(),
            LabelWhite);
  for (const FLabelledButton& Row : HoverButtons) {
    // The options column is closed here. Its labels are not drawn and would read as black, so they
    // are skipped.
    if (IsShown(Row.Label)) {
      EXPECT_EQ(LabelColour(Row.Label), LabelWhite) << Row.Label;
    }
  }
}

TEST_F(LaunchMenuTest, WebQuitLabelReactsToNothing) {
  // The web layout needs a menu of its own, since the start-up menu has the desktop one. The new
  // menu plays its own intro, hence the wait that follows.
  ASSERT_NE(ShowOwnMenu(false, true), nullptr);
  ASSERT_TRUE(WaitForMenu());
  const std::optional<FWidgetLine> Label = ScreenLine("testo_chiudiprogramma_web");
  ASSERT_TRUE(Label);
  EXPECT_EQ(Label->Text, "Premi \"ESC\" per uscire");
  EXPECT_FALSE(IsShown("pulsante_chiudiprogramma_desktop"));
  EXPECT_FALSE(IsShown("pulsante_qualitagrafica"));

  // The history is compared as a whole at the end, so a command sent at any moment of the hover,
  // the click or the wait shows up.
  const std::vector<std::string> CommandsBefore = ConsoleHistory();
  ASSERT_TRUE(PointAt("pulsante_chiudiprogramma_web"));
  EXPECT_EQ(FGameViewport::Get().GetHoveredButton(), FindShown("pulsante_chiudiprogramma_web"));
  EXPECT_EQ(LabelColour("testo_chiudiprogramma_web"), LabelWhite);
  // Emptied just before the click, so the count of one below belongs to this click alone.
  FGameViewport::Get().ClearPlayedSounds();
  ClickHere();
  // Only the click sound that every button of the menu has.
  ASSERT_EQ(FGameViewport::Get().GetPlayedSounds().size(), 1u);
  EXPECT_EQ(FGameViewport::Get().GetPlayedSounds()[0]->GetPathName(), ClickSoundPath);
  TickFrames(1);
  EXPECT_EQ(LabelColour("testo_chiudiprogramma_web"), LabelWhite);
  PointAway();
  EXPECT_EQ(LabelColour("testo_chiudiprogramma_web"), LabelWhite);
  // Longer than the one-second wait of a room button, so a delayed action started by the click
  // would have shown itself before the checks below.
  AdvanceSeconds(2);
  EXPECT_EQ(ConsoleHistory(), CommandsBefore);
  EXPECT_FALSE(FEngine::Get().IsQuitRequested());
  EXPECT_EQ(MapName(), "avvio");
  EXPECT_FALSE(IsShown("pannello_menu02"));
  EXPECT_FALSE(IsShown("pannello_caricamento"));
}

TEST_F(LaunchMenuTest, OptionsColumnOnceOpenStaysOpen) {
  ASSERT_TRUE(WaitForMenu());
  EXPECT_FALSE(IsShown("pannello_menu02"));
  ASSERT_TRUE(Click("pulsante_qualitagrafica"));
  ASSERT_TRUE(IsShown("pannello_menu02"));
  // Its left edge is the right edge of the main column.
  EXPECT_FLOAT_EQ(FGameViewport::Get().GetWidgetGeometry(FindShown("pannello_menu02"))->Position.X,
                  640);
  for (const FLabelledButton& Row : HoverButtons) {
    const std::string_view Button = Row.Button;
    // The two room buttons and the quit button are only hovered, because a click would cover the
    // menu or end the program. The other eight are clicked, among them the options button itself,
    // which shows that a second click does not close the column.
    if (Button.find("avviaesperienza") != Button.npos || Button.find("chiudi") != Button.npos) {
      ASSERT_TRUE(PointAt(Row.Button));
    } else {
      ASSERT_TRUE(Click(Row.Button)) << Row.Button;
    }
    // One frame passes with the pointer on the button and one with it away, so an effect of either
    // that appears on the next tick is seen as well.
    TickFrames(1);
    PointAway();
    TickFrames(1);
    EXPECT_TRUE(IsShown("pannello_menu02")) << Row.Button;
  }
  AdvanceSeconds(5);
  EXPECT_TRUE(IsShown("pannello_menu02"));
  EXPECT_TRUE(IsShown("pannello_menu01"));
}

namespace {

// Pairs a room button with the map it must open.
struct FRoomCase {
  const char* Name;
  const char* Button;
  const char* Level;
};
const FRoomCase RoomCases[] = {
    {"Matrimoniale", "pulsante_avviaesperienza01", "navigazione01"},
    {"Twin", "pulsante_avviaesperienza02", "navigazione02"},
};

// The time between the click on a room button and the opening of its level, as the tests below
// expect it.
constexpr float RoomWaitSeconds = 1.0f;

// Records, for each run of the command, whether a level travel was pending at that moment.
class FCommandWatch {
 public:
  // The parameter has been moved into the member by the time the sink runs, and its name hides the
  // member's, so the callback reads this->Command.
  explicit FCommandWatch(std::string Command) : Command(std::move(Command)) {
    Sink = FOutputLog::Get().AddSink([this](const FLogLine& Line) {
      // The log line serves as a signal that the command is running. The pending travel is read
      // inside the callback, because after the frame has ended the travel is already done and the
      // answer would be lost.
      if (Line.Category == "LogConsole" && Line.Message == "Cmd: " + this->Command) {
        TravelPendingAtRun.push_back(FEngine::Get().HasPendingTravel());
      }
    });
  }
  // The sink holds a pointer to this object, so it must be removed before the object goes away;
  // otherwise a later log line would call into a destroyed watch.
  ~FCommandWatch() { FOutputLog::Get().RemoveSink(Sink); }
  // A copy would share the sink's number and remove it a second time, while the callback kept
  // pointing at the first object.
  FCommandWatch(const FCommandWatch&) = delete;
  FCommandWatch& operator=(const FCommandWatch&) = delete;

  // One entry for each run in order, so its size is also the number of runs.
  std::vector<bool> TravelPendingAtRun;

 private:
  std::string Command;
  int Sink = 0;
};

// Counts whole lines that are equal to the given one, not lines that merely contain it.
int CountOf(const std::vector<std::string>& Lines, const std::string& Line) {
  return int(std::count(Lines.begin(), Lines.end(), Line));
}

class LaunchMenuRoomTest : public FLaunchMenuFixture,
                           public ::testing::WithParamInterface<FRoomCase> {
 protected:
  // Ticks until the map is no longer the launch map; the frames that took, or 0 after MaxFrames.
  static int FramesUntilTravel(int MaxFrames = 180) {
    // Starts at 1 so that 0 stays free to mean that no travel happened. The default of 180 frames
    // is three seconds, three times the expected wait.
    for (int Frame = 1; Frame <= MaxFrames; ++Frame) {
      TickFrames(1);
      if (MapName() != "avvio") return Frame;
    }
    return 0;
  }
  // Accepts a wait from one second up to one frame more. At 60 frames a second 60 and 61 frames
  // pass, while 59 (0.983 s) and 62 (1.033 s) fail.
  static void ExpectOneWaitLong(int Frames) {
    const double Waited = Frames * double(FrameSeconds());
    EXPECT_GE(Waited, RoomWaitSeconds - 1e-6) << Frames << " frames";
    EXPECT_LT(Waited, RoomWaitSeconds + FrameSeconds() + 1e-6) << Frames << " frames";
  }
};

}  // namespace

TEST_P(LaunchMenuRoomTest, LoadingPanelAtOnceThenTheLevelAfterOneSecond) {
  const FRoomCase& Room = GetParam();
  ASSERT_TRUE(WaitForMenu());
  // Made before the click, because it records only runs logged while it exists.
  FCommandWatch Watch("DisableAllScreenMessages");
  ASSERT_TRUE(Click(Room.Button));
  EXPECT_TRUE(IsShown("pannello_caricamento"));
  EXPECT_EQ(ScreenLine("testo_caricamentoscena")->Text, "Caricamento Scena..");
  // The wait is one pending latent action of the world. A count of 2 here would mean that a single
  // click had started two waits.
  EXPECT_EQ(World()->GetLatentActionManager().NumPending(), 1);

  const int Frames = FramesUntilTravel();
  // Checked before the length is judged, since 0 stands for no travel and not for a very short
  // wait.
  ASSERT_NE(Frames, 0) << "no level was opened";
  ExpectOneWaitLong(Frames);
  EXPECT_EQ(MapName(), Room.Level);
  EXPECT_EQ(FOutputLog::Get().Count("LogLoad", std::string("Map '") + Room.Level + "' loaded"), 1);
  ASSERT_FALSE(ConsoleHistory().empty());
  EXPECT_EQ(ConsoleHistory().back(), "DisableAllScreenMessages");
  // The command runs after the level was asked for, before it is loaded at the end of the frame.
  EXPECT_EQ(Watch.TravelPendingAtRun, std::vector<bool>{true});
  EXPECT_FALSE(FEngine::Get().bScreenMessagesEnabled);
}

TEST_P(LaunchMenuRoomTest, ClicksUnderTheLoadingPanelReachNothing) {
  const FRoomCase& Room = GetParam();
  ASSERT_TRUE(OpenOptions());
  ASSERT_TRUE(Click(Room.Button));
  // Half a second at 60 frames a second, so the clicks below fall in the middle of the wait while
  // the loading panel is still up.
  constexpr int FramesBetweenClicks = 30;
  TickFrames(FramesBetweenClicks);
  // Where the room button, the other room, the options and the quit button lie, the loading
  // panel takes the pointer: no hover, no press sound, no second wait, no options, no quit.
  const std::pair<const char*, const char*> Covered[] = {
      {"pulsante_avviaesperienza01", "testo_avviaesperienza01"},
      {"pulsante_avviaesperienza02", "testo_avviaesperienza02"},
      {"pulsante_qualitagrafica_hd", "testo_qualitagrafica_hd"},
      {"pulsante_chiudiprogramma_desktop", "testo_chiudiprogramma_desktop"},
  };
  FGameViewport::Get().ClearPlayedSounds();
  for (const auto& [Button, Label] : Covered) {
    // Success of Click does not mean that the button received the press. What lies on top at that
    // place decides, and the hit test below shows that it is not the button.
    ASSERT_TRUE(Click(Button)) << Button;
    TickFrames(1);
    const FViewportHit Hit = FGameViewport::Get().HitTest(FViewportInput::Get().GetPointer());
    // A hit that took the pointer but names no button is the mark of the loading panel; an empty
    // spot would not have taken the pointer at all.
    EXPECT_TRUE(Hit.TookPointer()) << Button;
    EXPECT_EQ(Hit.Button, nullptr) << Button;
    EXPECT_EQ(FGameViewport::Get().GetHoveredButton(), nullptr) << Button;
    EXPECT_EQ(LabelColour(Label), LabelWhite) << Label;
  }
  EXPECT_TRUE(FGameViewport::Get().GetPlayedSounds().empty());
  // Still the wait of the first click: the covered room buttons have neither added a second one
  // nor replaced it.
  EXPECT_EQ(World()->GetLatentActionManager().NumPending(), 1);
  EXPECT_FALSE(FEngine::Get().IsQuitRequested());
  // One of the covered buttons is the hd one, which would have set 1280x720 had the click reached
  // it.
  EXPECT_EQ(FEngine::Get().GetSystemResolution(), (FIntPoint{1920, 1080}));

  // The frames since the first click count towards the same wait: 30 before the covered clicks and
  // 4 during them, one for each. About 26 more should bring the total to 60.
  const int Frames = FramesUntilTravel();
  ASSERT_NE(Frames, 0);
  // Timed from the first click.
  ExpectOneWaitLong(FramesBetweenClicks + int(std::size(Covered)) + Frames);
  EXPECT_EQ(MapName(), Room.Level);
  EXPECT_EQ(CountOf(ConsoleHistory(), "DisableAllScreenMessages"), 1);
  // Leaves time for a second wait, had one been started by the later clicks, to end and open a
  // level again.
  AdvanceSeconds(2);
  EXPECT_EQ(FOutputLog::Get().Count("LogLoad", "loaded"), 2) << "the launch map and the room";
  EXPECT_EQ(CountOf(ConsoleHistory(), "DisableAllScreenMessages"), 1);
}

INSTANTIATE_TEST_SUITE_P(Rooms, LaunchMenuRoomTest, ::testing::ValuesIn(RoomCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

namespace {

struct FBothRoomsCase {
  const char* Name;
  const char* FirstButton;
  const char* SecondButton;
  // With 0 no frame passes between the two clicks. With 30 the second wait would end at frame 90,
  // but the first one ends at frame 60 and the travel removes the menu before that.
  int FramesBetweenClicks;
  const char* LevelReached;
  // How many waits live long enough to run the console command, which is also the number of
  // entries the command watch must hold.
  int ResumesRun;
};
// Raised in the same frame both waits end together and each resume opens its level: the later
// request is the one travelled to. Raised apart, the first travel takes the menu and its
// other wait away.
const FBothRoomsCase BothRoomsCases[] = {
    {"TwinSecondSameFrame", "pulsante_avviaesperienza01", "pulsante_avviaesperienza02", 0,
     "navigazione02", 2},
    {"MatrimonialeSecondSameFrame", "pulsante_avviaesperienza02", "pulsante_avviaesperienza01", 0,
     "navigazione01", 2},
    {"TwinHalfASecondLater", "pulsante_avviaesperienza01", "pulsante_avviaesperienza02", 30,
     "navigazione01", 1},
};

class LaunchMenuBothRoomsTableTest : public FLaunchMenuFixture,
                                     public ::testing::WithParamInterface<FBothRoomsCase> {
 protected:
  // Calls, by function name, every handler bound to the shown button's OnClicked.
  static bool RaiseClickHandlers(const char* ButtonName) {
    auto* Button = Cast<UButton>(FindShown(ButtonName));
    // A button without handlers must count as a failure: the loop would run over nothing and the
    // method would still return true.
    if (!Button || !Button->OnClicked.IsBound()) return false;
    for (const FScriptDelegate& Handler : Button->OnClicked.GetInvocationList()) {
      UObject* Target = Handler.GetUObject();
      // The binding holds a target and a function name, and both must resolve. When one does not,
      // the method gives up at once, though handlers earlier in the list have already run.
      UFunction* Function = Target ? Target->FindFunction(Handler.GetFunctionName()) : nullptr;
      if (!Function) return false;
      Target->ProcessEvent(Function, nullptr);
    }
    return true;
  }
};

}  // namespace

TEST_P(LaunchMenuBothRoomsTableTest, EachRoomButtonStartsItsOwnWait) {
  const FBothRoomsCase& Case = GetParam();
  ASSERT_TRUE(WaitForMenu());
  FCommandWatch Watch("DisableAllScreenMessages");
  // The loading panel shields the second button from the pointer, so both handlers are raised
  // by name, as the buttons' click bindings name them.
  ASSERT_TRUE(RaiseClickHandlers(Case.FirstButton));
  // May be zero frames, in which case both waits start in the same frame and also end together.
  TickFrames(Case.FramesBetweenClicks);
  ASSERT_TRUE(RaiseClickHandlers(Case.SecondButton));
  // Two call sites, two UUIDs: two waits.
  EXPECT_EQ(World()->GetLatentActionManager().NumPending(), 2);

  // The two extra frames leave room for rounding and for the travel at the frame's end. In the
  // half-second case the total since the first click is 30 + 62 = 92 frames, past frame 90 where
  // the second wait would have ended.
  AdvanceSeconds(RoomWaitSeconds + 2 * FrameSeconds());
  EXPECT_EQ(MapName(), Case.LevelReached);
  EXPECT_EQ(CountOf(ConsoleHistory(), "DisableAllScreenMessages"), Case.ResumesRun);
  // The parentheses matter: they build ResumesRun entries that are all true, so 2 gives {true,
  // true}. Each run of the command must have found a travel pending.
  EXPECT_EQ(Watch.TravelPendingAtRun, std::vector<bool>(size_t(Case.ResumesRun), true));
  EXPECT_EQ(FOutputLog::Get().Count("LogLoad", "loaded"), 2) << "the launch map and one room";
  // Both waits are over by now, so neither the map nor the command count may change any more.
  AdvanceSeconds(2);
  EXPECT_EQ(MapName(), Case.LevelReached);
  EXPECT_EQ(CountOf(ConsoleHistory(), "DisableAllScreenMessages"), Case.ResumesRun);
}

INSTANTIATE_TEST_SUITE_P(Rooms, LaunchMenuBothRoomsTableTest, ::testing::ValuesIn(BothRoomsCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(LaunchMenuTest, QuitAppliesTopQualityThenReenablesMessagesThenQuits) {
  ASSERT_TRUE(WaitForMenu());
  UGameUserSettings* Settings = UGameUserSettings::GetGameUserSettings();
  ASSERT_NE(Settings, nullptr);
  // Lowers two levels from the expected top value, so the test cannot pass merely because the
  // settings were already there.
  Settings->SetViewDistanceQuality(0);
  Settings->SetShadingQuality(1);
  // Messages are turned off first, otherwise finding them enabled after the quit would prove
  // nothing. The log and history positions are taken afterwards, so this command is not counted
  // among those of the quit.
  ASSERT_TRUE(FEngine::Get().Exec("DisableAllScreenMessages"));
  const size_t LogStart = FOutputLog::Get().Lines().size();
  const size_t HistoryStart = ConsoleHistory().size();

  ASSERT_TRUE(Click("pulsante_chiudiprogramma_desktop"));
  const std::optional<size_t> Applied = FindLog("Applied", LogStart);
  const std::optional<size_t> Enable = FindLog("Cmd: EnableAllScreenMessages", LogStart);
  const std::optional<size_t> Quit = FindLog("Cmd: quit", LogStart);
  // All three positions must exist before they are dereferenced and compared.
  ASSERT_TRUE(Applied && Enable && Quit) << Describe(FOutputLog::Get().Lines());
  EXPECT_LT(*Applied, *Enable);
  EXPECT_LT(*Enable, *Quit);
  EXPECT_EQ(FOutputLog::Get().Count("LogGameUserSettings", "Applied"), 1);
  EXPECT_EQ(std::vector<std::string>(ConsoleHistory().begin() + long(HistoryStart),
                                     ConsoleHistory().end()),
            (std::vector<std::string>{"EnableAllScreenMessages", "quit"}));
  EXPECT_TRUE(FEngine::Get().IsQuitRequested());
  EXPECT_TRUE(FEngine::Get().bScreenMessagesEnabled);
  // Eight quality levels, each at 4.
  const UGameUserSettings::FQualityLevels Top{4, 4, 4, 4, 4, 4, 4, 4};
  EXPECT_EQ(Settings->GetQualityLevels(), Top);
  EXPECT_EQ(Settings->AppliedQuality, Top);

  // Saved before the quit: the next start reads it back.
  StopEngine();
  ASSERT_TRUE(StartEngine());
  ASSERT_NE(UGameUserSettings::GetGameUserSettings(), nullptr);
  // Read from the new settings object, as Settings belongs to the engine that was stopped.
  EXPECT_EQ(UGameUserSettings::GetGameUserSettings()->GetQualityLevels(), Top);
}

namespace {
// Break is handed to ShowOwnMenu, which calls it after Initialize and before AddToViewport. The
// damage is therefore in place when the menu is constructed, and Initialize cannot undo it.
struct FMissingIntroCase {
  const char* Name;
  std::function<void(avvio_widget_C&)> Break;
};
const FMissingIntroCase MissingIntroCases[] = {
    {"NoAnimation", [](avvio_widget_C& Menu) { Menu.dissolvenza = nullptr; }},
    {"NoMovieScene",
     [](avvio_widget_C& Menu) {
       // Here the pointer is not null but the new animation has no movie scene, so a check for
       // null alone would miss this case.
       Menu.dissolvenza = NewObject<UWidgetAnimation>(&Menu, FName("dissolvenza_vuota"));
     }},
};
class LaunchMenuMissingIntroTest : public FLaunchMenuFixture,
                                   public ::testing::WithParamInterface<FMissingIntroCase> {};
}  // namespace

// Without a playable intro its end would never come: the menu is shown at once instead of
// staying hidden for good.
TEST_P(LaunchMenuMissingIntroTest, MenuIsShownAtOnce) {
  avvio_widget_C* Menu = ShowOwnMenu(true, false, GetParam().Break);
  ASSERT_NE(Menu, nullptr);
  EXPECT_EQ(Menu->pannello_menu00->GetVisibility(), V::Visible);
  EXPECT_EQ(Menu->pannello_menu01->GetVisibility(), V::Visible);
  // Showing the menu at once must not open the rest: the options and loading panels stay hidden
  // and the web quit control stays collapsed, as in the normal desktop layout.
  EXPECT_EQ(Menu->pannello_menu02->GetVisibility(), V::Hidden);
  EXPECT_EQ(Menu->pannello_caricamento->GetVisibility(), V::Hidden);
  EXPECT_EQ(Menu->pulsante_chiudiprogramma_web->GetVisibility(), V::Collapsed);
  EXPECT_TRUE(IsShown("pulsante_avviaesperienza01"));
  // Goes a second past the point where the intro would have ended, to show that the menu is not
  // hidden again later.
  AdvanceSeconds(IntroSeconds + 1);
  EXPECT_TRUE(IsShown("pannello_menu01"));
  ASSERT_TRUE(Click("pulsante_qualitagrafica"));
  EXPECT_TRUE(IsShown("pannello_menu02"));
}

INSTANTIATE_TEST_SUITE_P(Intro, LaunchMenuMissingIntroTest, ::testing::ValuesIn(MissingIntroCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(LaunchMenuTest, EveryButtonPlaysTheClickSoundWhenPressed) {
  ASSERT_TRUE(OpenOptions());
  // The order matters. The options button and the seven settings buttons leave the menu usable, so
  // they come first; the room buttons follow and the quit button is last, as it asks the engine to
  // stop.
  const char* const Buttons[] = {"pulsante_qualitagrafica",
                                 "pulsante_qualitagrafica_fullhd",
                                 "pulsante_qualitagrafica_halfhd",
                                 "pulsante_qualitagrafica_hd",
                                 "pulsante_qualitagrafica_fotorealistica",
                                 "pulsante_qualitagrafica_moltoalta",
                                 "pulsante_qualitagrafica_alta",
                                 "pulsante_qualitagrafica_media",
                                 "pulsante_avviaesperienza01",
                                 "pulsante_avviaesperienza02",
                                 "pulsante_chiudiprogramma_desktop"};
  for (const char* Button : Buttons) {
    // A room button's loading panel covers the menu: the next button needs a fresh menu.
    if (IsShown("pannello_caricamento")) {
      // Happens twice in this list, before the second room button and before the quit button. The
      // options column is opened again because a fresh menu starts with it closed.
      ASSERT_TRUE(StartEngine());
      ASSERT_TRUE(OpenOptions());
    }
    // Without this the sounds of earlier buttons, and of the click that opened the options, would
    // add to the count.
    FGameViewport::Get().ClearPlayedSounds();
    ASSERT_TRUE(Click(Button)) << Button;
    const TArray<UObject*> Sounds = FGameViewport::Get().GetPlayedSounds();
    ASSERT_EQ(Sounds.size(), 1u) << Button;
    EXPECT_EQ(Sounds[0]->GetPathName(), ClickSoundPath) << Button;
  }
}
