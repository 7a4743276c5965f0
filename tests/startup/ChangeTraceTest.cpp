// The engine's change trace: what the visitor's actions change, in the order it happens.

#include "Engine/ChangeTrace.h"
#include "LaunchMenuFixture.h"

using namespace StartupTest;

void PrintTo(EChangeKind Kind, std::ostream* Out) {
  *Out << ToString(Kind);
}

namespace {

struct FExpectedChange {
  EChangeKind Kind;
  const char* Subject;
  const char* Detail;
};

std::string Describe(const std::vector<FChange>& Changes) {
  std::string Text;
  for (const FChange& Change : Changes) {
    Text += std::string(ToString(Change.Kind)) + " " + Change.Subject + " " + Change.Detail + "\n";
  }
  return Text;
}

// The changes start with the expected ones, in that order. A subject ending in '*' matches any
// subject that starts with what precedes it (objects numbered by the engine).
void ExpectChangesStartWith(const std::vector<FChange>& Changes,
                            std::initializer_list<FExpectedChange> Expected) {
  ASSERT_GE(Changes.size(), Expected.size()) << Describe(Changes);
  size_t Index = 0;
  for (const FExpectedChange& Want : Expected) {
    const FChange& Got = Changes[Index++];
    std::string Subject = Want.Subject;
    const bool bPrefix = !Subject.empty() && Subject.back() == '*';
    if (bPrefix) Subject.pop_back();
    EXPECT_EQ(Got.Kind, Want.Kind) << Index << "\n" << Describe(Changes);
    EXPECT_TRUE(bPrefix ? Got.Subject.rfind(Subject, 0) == 0 : Got.Subject == Subject)
        << Index << "\n"
        << Describe(Changes);
    EXPECT_EQ(Got.Detail, Want.Detail) << Index << "\n" << Describe(Changes);
  }
}

bool IsSceneChange(EChangeKind Kind) {
  switch (Kind) {
    case EChangeKind::ComponentVisibility:
    case EChangeKind::Collision:
    case EChangeKind::Material:
    case EChangeKind::SoundPlay:
    case EChangeKind::SoundStop:
    case EChangeKind::MediaOpen:
    case EChangeKind::StreamLoad:
    case EChangeKind::StreamUnload:
      return true;
    default:
      return false;
  }
}

class ChangeTraceTest : public FLaunchMenuFixture {
 protected:
  static FChangeTrace& Trace() { return FEngine::Get().GetChangeTrace(); }
};

}  // namespace

TEST_F(ChangeTraceTest, HoverColourThenThePanelItsClickShowsThenTheColourBack) {
  ASSERT_TRUE(WaitForMenu());
  uint64 Cursor = Trace().End();
  ASSERT_TRUE(PointAt("pulsante_qualitagrafica"));
  ClickHere();
  TickFrames(1);
  PointAway();
  TickFrames(1);
  const std::vector<FChange> Changes = Trace().ReadSince(Cursor);
  ExpectChangesStartWith(Changes,
                         {{EChangeKind::TextColor, "testo_qualitàgrafica", "(1, 0, 0, 1)"},
                          {EChangeKind::WidgetVisibility, "pannello_menu02", "Visible"},
                          {EChangeKind::TextColor, "testo_qualitàgrafica", "(1, 1, 1, 1)"}});
  EXPECT_EQ(Changes.size(), 3u) << Describe(Changes);
  EXPECT_EQ(Changes[1].Object.Get(), FindShown("pannello_menu02"));
  EXPECT_TRUE(Trace().ReadSince(Cursor).empty());
}

TEST_F(ChangeTraceTest, RoomButtonToTheRoomInOrder) {
  ASSERT_TRUE(WaitForMenu());
  uint64 Cursor = Trace().End();
  ASSERT_TRUE(Click("pulsante_avviaesperienza01"));
  AdvanceSeconds(1.1f);
  ASSERT_EQ(MapName(), "navigazione01");
  // The command runs in the frame that asks for the travel; the level goes at the frame's end.
  // What the room's actors change as they begin play is left out here: the interface's order.
  std::vector<FChange> InterfaceChanges;
  for (FChange& Change : Trace().ReadSince(Cursor)) {
    if (!IsSceneChange(Change.Kind)) InterfaceChanges.push_back(std::move(Change));
  }
  ExpectChangesStartWith(InterfaceChanges,
                         {{EChangeKind::TextColor, "testo_avviaesperienza01", "(1, 0, 0, 1)"},
                          {EChangeKind::WidgetVisibility, "pannello_caricamento", "Visible"},
                          // The loading panel now covers the button: it is no longer hovered.
                          {EChangeKind::TextColor, "testo_avviaesperienza01", "(1, 1, 1, 1)"},
                          {EChangeKind::ConsoleCommand, "DisableAllScreenMessages", ""},
                          {EChangeKind::ViewportRemove, "avvio_widget_C*", ""},
                          {EChangeKind::MapLoad, "navigazione01", ""},
                          {EChangeKind::ViewportAdd, "navigazione_widget_C*", "0"}});
}

TEST(ChangeTraceBoundsTest, KeepsTheRecentEntriesAndCursorsSurviveClear) {
  FChangeTrace Trace;
  uint64 Behind = 0;
  const size_t Recorded = FChangeTrace::Capacity + 10;
  for (size_t I = 0; I < Recorded; ++I) {
    Trace.Record(EChangeKind::MapLoad, nullptr, "mappa" + std::to_string(I), "", 0);
  }
  EXPECT_EQ(Trace.Entries().size(), FChangeTrace::Capacity);
  // A reader further behind than the capacity gets what is kept, oldest first.
  const std::vector<FChange> Kept = Trace.ReadSince(Behind);
  ASSERT_EQ(Kept.size(), FChangeTrace::Capacity);
  EXPECT_EQ(Kept.front().Subject, "mappa10");
  EXPECT_EQ(Behind, Recorded);
  uint64 Current = Trace.End();
  Trace.Clear();
  Trace.Record(EChangeKind::MapLoad, nullptr, "dopo", "", 0);
  const std::vector<FChange> After = Trace.ReadSince(Current);
  ASSERT_EQ(After.size(), 1u);
  EXPECT_EQ(After[0].Subject, "dopo");
  EXPECT_EQ(After[0].Sequence, Recorded);
}
