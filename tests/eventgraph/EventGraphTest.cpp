/*
 * Checks the runtime helpers that graph functions rely on: the stack of pending states, the
 * checked array read and cast, script messages, member initialisers and delegate binding.
 * FGraphRun holds the current state and an FFlowStack; a state jumps on, pushes states for later,
 * or ends its branch, which takes up the state pushed last. The helpers report through the global
 * FOutputLog, so tests that count lines clear it first. Several tests fill the outputs with other
 * values beforehand, so that a helper which leaves one untouched is caught.
 */
#include <gtest/gtest.h>

#include "Core/Log.h"
#include "CoreUObject/Package.h"
#include "ScopedObjects.h"
#include "Shared/Runtime/EventGraph.h"

namespace {

// A sequence node with Outputs outputs, as a graph function runs it: the entry of every later
// output is pushed, last first, and each output's end of branch pops the next one.
TArray<int32> RunSequence(int32 Outputs, int32* OutPeakCapacity) {
  // Output N runs as state N, so the state of the node itself has to lie above the output numbers.
  constexpr int32 SequenceState = 1000;
  TArray<int32> Ran;
  FGraphRun Run(SequenceState);
  while (Run.Running()) {
    if (Run.State == SequenceState) {
      // The last state pushed is the first popped. With three outputs, 2 and then 1 are pushed, 0
      // runs at once, and the ends of branch bring up 1 and then 2.
      for (int32 Output = Outputs - 1; Output >= 1; --Output) Run.Push(Output);
      Run.Jump(0);
    } else if (Run.State >= 0 && Run.State < Outputs) {
      Ran.push_back(Run.State);
      Run.EndOfBranch();
    } else {
      Run.EndAtUnknownState("RunSequence");
    }
    *OutPeakCapacity = std::max(*OutPeakCapacity, Run.FlowStack.Capacity());
  }
  return Ran;
}

}  // namespace

TEST(FlowStackTest, GrowthRule) {
  struct FCase {
    int32 NewCount;
    int32 Capacity;
  };
  // Up to 8 the capacity is 8. Above that the expected values are the count plus three eighths of
  // it, rounded down, plus 16: 9 + 3 + 16 = 28 and 29 + 10 + 16 = 55. For 1561806280 the sum would
  // be 2147483651, which is beyond int32, so the capacity stops at 2147483647.
  const FCase Cases[] = {{1, 8},
                         {8, 8},
                         {9, 28},
                         {10, 29},
                         {16, 38},
                         {29, 55},
                         {1561806277, 2147483646},
                         {1561806280, 2147483647},
                         {2147483647, 2147483647}};
  for (const FCase& Case : Cases) {
    EXPECT_EQ(FlowStackCapacityFor(Case.NewCount), Case.Capacity) << Case.NewCount;
  }
}

TEST(FlowStackTest, NinthPushGrowsAndKeepsOrder) {
  FFlowStack Stack;
  for (int32 State = 1; State <= 8; ++State) Stack.Push(State * 10);
  EXPECT_EQ(Stack.Capacity(), 8);
  // The first capacity holds eight, so this push has to move the entries to a larger block; the
  // pops below show that their order survived.
  Stack.Push(90);
  EXPECT_EQ(Stack.Num(), 9);
  EXPECT_EQ(Stack.Capacity(), 28);
  for (int32 State = 9; State >= 1; --State) EXPECT_EQ(Stack.Pop(), State * 10);
  EXPECT_TRUE(Stack.IsEmpty());
  EXPECT_EQ(Stack.Capacity(), 28);  // popping never shrinks
  // An empty stack gives -1, which cannot be mistaken for a state, as the states here are not
  // negative.
  EXPECT_EQ(Stack.Pop(), -1);

  // The stack is empty again but still has room for 28, so only the 29th push grows it.
  for (int32 State = 0; State < 29; ++State) Stack.Push(State);
  EXPECT_EQ(Stack.Capacity(), 55);
  for (int32 State = 28; State >= 0; --State) EXPECT_EQ(Stack.Pop(), State);
}

TEST(FlowStackTest, SequenceNodeRunsOutputsInOrder) {
  for (int32 Outputs : {9, 10}) {  // 8 and 9 pending states
    int32 PeakCapacity = 0;
    const TArray<int32> Ran = RunSequence(Outputs, &PeakCapacity);
    ASSERT_EQ(int32(Ran.size()), Outputs);
    for (int32 Output = 0; Output < Outputs; ++Output) EXPECT_EQ(Ran[size_t(Output)], Output);
    // Output 0 is jumped to and never pushed, so 9 outputs just fit the first capacity and 10 go
    // over it.
    EXPECT_EQ(PeakCapacity, Outputs == 9 ? 8 : 28);
  }
}

TEST(EventGraphTest, OutOfRangeReadReportsAndFailsTheCast) {
  FScopedObjects Objects;
  UPackage* Package = Objects.New<UPackage>();
  const TArray<UObject*> Five(5, Package);
  const TArray<UObject*> Empty;
  struct FCase {
    const TArray<UObject*>* Array;
    int32 Index;
    const char* Message;
  };
  const FCase Cases[] = {
      {&Five, 5, "Attempted to access index 5 from array of length 5!"},
      {&Five, -1, "Attempted to access index -1 from array of length 5!"},
      {&Empty, 0, "Attempted to access index 0 from array of length 0!"},
  };
  for (const FCase& Case : Cases) {
    FOutputLog::Get().Clear();
    // All three start out as if a read and cast had succeeded, so the nulls and the false below
    // must have been written by the failing calls.
    UObject* Item = Package;
    UPackage* CastResult = Package;
    bool bSuccess = true;
    // The second read shows that the error is logged each time and not only once: the count
    // follows Read.
    for (int32 Read = 1; Read <= 2; ++Read) {
      GetArrayItemChecked(*Case.Array, Case.Index, Item);
      EXPECT_EQ(Item, nullptr);
      EXPECT_EQ(FOutputLog::Get().Count("LogScript", Case.Message), Read) << Case.Message;
      EXPECT_EQ(FOutputLog::Get().Lines().back().Verbosity, ELogVerbosity::Error);
      EXPECT_FALSE(GraphCast(Item, CastResult, bSuccess));
      EXPECT_EQ(CastResult, nullptr);
      EXPECT_FALSE(bSuccess);
    }
  }

  FOutputLog::Get().Clear();
  UObject* Item = nullptr;
  // Index 4 is the last valid one of five and must log nothing.
  GetArrayItemChecked(Five, 4, Item);
  EXPECT_EQ(Item, Package);
  EXPECT_EQ(FOutputLog::Get().Lines().size(), 0u);
}

TEST(EventGraphTest, CastFollowsTheClassHierarchy) {
  FScopedObjects Objects;
  UPackage* Package = Objects.New<UPackage>();
  // Held as a plain UObject pointer, so the cast below has to go by the class of the object and
  // not by the type of the variable.
  UObject* PackageClass = UPackage::StaticClass();
  bool bSuccess = false;

  UPackage* AsPackage = nullptr;
  EXPECT_TRUE(GraphCast(Package, AsPackage, bSuccess));
  EXPECT_EQ(AsPackage, Package);
  EXPECT_TRUE(bSuccess);

  UStruct* AsStruct = nullptr;  // a class object is a Class, which derives from Struct
  EXPECT_TRUE(GraphCast(PackageClass, AsStruct, bSuccess));
  EXPECT_EQ(AsStruct, PackageClass);

  // Starts non-null, so that the null below can only come from the failed cast.
  UClass* AsClass = UClass::StaticClass();
  EXPECT_FALSE(GraphCast(Package, AsClass, bSuccess));
  EXPECT_EQ(AsClass, nullptr);
  EXPECT_FALSE(bSuccess);
}

TEST(EventGraphTest, ScriptMessageVerbosity) {
  FOutputLog::Get().Clear();
  // The second argument selects the verbosity: 2 logs an error, 3 a warning and 0 nothing, so
  // three calls leave two lines.
  ReportScriptMessage("graph says hello", 2, NAME_None);
  ReportScriptMessage("graph warns", 3, NAME_None);
  ReportScriptMessage("nobody hears", 0, NAME_None);
  ASSERT_EQ(FOutputLog::Get().Lines().size(), 2u);
  EXPECT_EQ(FOutputLog::Get().Lines()[0].Category, "LogScript");
  EXPECT_EQ(FOutputLog::Get().Lines()[0].Message, "graph says hello");
  EXPECT_EQ(FOutputLog::Get().Lines()[0].Verbosity, ELogVerbosity::Error);
  EXPECT_EQ(FOutputLog::Get().Lines()[1].Verbosity, ELogVerbosity::Warning);
}

TEST(EventGraphTest, MemberInitialisers) {
  FScopedObjects Objects;
  FSlateColor Color(FLinearColor(0, 1, 0, 1));
  // The rule and the linked colour are set to values that InitSlateColor must replace; it has to
  // reset the whole member, not just the colour.
  Color.ColorUseRule = ESlateColorStylingMode::UseColor_Foreground;
  Color.LinkedSpecifiedColor = std::make_shared<FLinearColor>(1, 1, 1, 1);
  InitSlateColor(Color);
  EXPECT_EQ(Color.SpecifiedColor, FLinearColor(1, 0, 1, 1));
  EXPECT_EQ(Color.ColorUseRule, ESlateColorStylingMode::UseColor_Specified);
  EXPECT_EQ(Color.LinkedSpecifiedColor, nullptr);

  Color.LinkedSpecifiedColor = std::make_shared<FLinearColor>(1, 1, 1, 1);
  // The weak pointer does not keep the colour alive, so it expires only if DestroySlateColor drops
  // the last reference.
  const std::weak_ptr<FLinearColor> Linked = Color.LinkedSpecifiedColor;
  DestroySlateColor(Color);
  EXPECT_TRUE(Linked.expired());

  UPackage* Package = Objects.New<UPackage>();
  FScriptDelegate Delegate;
  // Bound first, so that InitScriptDelegate has an object and a function name to clear.
  Delegate.BindUFunction(Package, FName("Handler"));
  InitScriptDelegate(Delegate);
  EXPECT_EQ(Delegate.GetUObject(), nullptr);
  EXPECT_TRUE(Delegate.GetFunctionName().IsNone());

  FLatentActionInfo Info;
  // 0xf789c44c is 4153001036, above the int32 maximum, so the cast yields 4153001036 - 4294967296
  // = -141966260.
  InitLatentActionInfo(Info, 10, int32(0xf789c44cu), "ExecuteUbergraph_avvio_widget_2", Package);
  EXPECT_EQ(Info.Linkage, 10);
  EXPECT_EQ(Info.UUID, -141966260);
  EXPECT_EQ(Info.ExecutionFunction.ToString(), "ExecuteUbergraph_avvio_widget_2");
  EXPECT_EQ(Info.CallbackTarget, Package);
}

TEST(EventGraphTest, BindToMulticastAddsUniqueAndCompacts) {
  FScopedObjects Objects;
  constexpr const char* Handler = "Finished_DB24A4FC44DDD594F4CEC3AC9C328F62";
  UPackage* Self = Objects.New<UPackage>();
  UPackage* Proxy = Objects.New<UPackage>();
  UPackage* Freed = Objects.New<UPackage>();
  UPackage* Dying = Objects.New<UPackage>();

  FMulticastScriptDelegate Finished;
  FScriptDelegate Other;
  Other.BindUFunction(Freed, FName(Handler));
  Finished.AddUnique(Other);
  Other.BindUFunction(Dying, FName(Handler));
  Finished.AddUnique(Other);
  ASSERT_EQ(Finished.GetInvocationList().size(), 2u);
  // The two entries lose their objects in different ways: Freed is really gone, while Dying is
  // only marked and its object still exists.
  Objects.Free(Freed);
  Dying->MarkPendingKill();

  FScriptDelegate Member;
  InitScriptDelegate(Member);
  // Binds Member to Self and the handler, then adds that binding to Finished. The repeated call
  // must not add it twice: of the two old entries the freed one is dropped and one new one joins,
  // so the list has two again.
  BindGraphEventToMulticast(Self, Member, Handler, Proxy, Finished);
  BindGraphEventToMulticast(Self, Member, Handler, Proxy, Finished);
  EXPECT_EQ(Member.GetUObject(), Self);
  EXPECT_EQ(Member.GetFunctionName().ToString(), Handler);
  // The freed entry is gone, the one marked for destruction waits for its collection.
  ASSERT_EQ(Finished.GetInvocationList().size(), 2u);
  EXPECT_TRUE(Finished.Contains(Self, FName(Handler)));
  EXPECT_TRUE(Finished.Contains(Dying, FName(Handler)));

  // Without a valid owner the member is still bound, but nothing is added.
  FMulticastScriptDelegate Untouched;
  // An owner marked for destruction counts as invalid just as null does, although the object still
  // exists.
  Proxy->MarkPendingKill();
  BindGraphEventToMulticast(Self, Member, Handler, Proxy, Untouched);
  BindGraphEventToMulticast(Self, Member, Handler, nullptr, Untouched);
  EXPECT_EQ(Member.GetUObject(), Self);
  EXPECT_FALSE(Untouched.IsBound());
}
