/*
 * Checks how keyed float and integer channels turn a tick into a value, how a section's range
 * bounds its channel, and that the frame structs can be written through reflection. Times are
 * ticks and may be fractional. Most float checks read a channel through ValueAt, which makes a
 * missing value a test failure; Evaluate is called directly for integers and where an empty result
 * is possible.
 */
#include <gtest/gtest.h>

#include "CoreUObject/Package.h"
#include "CoreUObject/Property.h"
#include "MovieScene/MovieSceneTracks.h"

namespace {
FMovieSceneFloatChannel MakeCubicChannel(std::initializer_list<std::pair<int32, float>> Keys) {
  FMovieSceneFloatChannel Channel;
  for (const auto& [Time, Value] : Keys) Channel.AddKey(Time, FMovieSceneFloatValue(Value));
  return Channel;
}

// EXPECT_TRUE does not stop the test, so a missing value still needs a number to return: -999 lies
// below every value used here, the lowest being -640.
float ValueAt(const FMovieSceneFloatChannel& Channel, double Tick) {
  const std::optional<float> Value = Channel.Evaluate(Tick);
  EXPECT_TRUE(Value.has_value()) << "at tick " << Tick;
  return Value.value_or(-999.0f);
}
}  // namespace

TEST(MovieSceneChannelTest, IntroFadeHitsItsKeysExactlyAndStaysInRange) {
  const FMovieSceneFloatChannel Fade =
      MakeCubicChannel({{0, 0}, {60000, 1}, {120000, 1}, {180000, 0}});
  EXPECT_EQ(ValueAt(Fade, 0), 0.0f);
  EXPECT_EQ(ValueAt(Fade, 60000), 1.0f);
  EXPECT_EQ(ValueAt(Fade, 120000), 1.0f);
  EXPECT_EQ(ValueAt(Fade, 180000), 0.0f);
  // Outside its keys the channel holds the nearest one: tick -500 gives the first key's 0, tick
  // 190000 the last key's 0.
  EXPECT_EQ(ValueAt(Fade, -500), 0.0f);
  EXPECT_EQ(ValueAt(Fade, 190000), 0.0f);

  float Previous = 0;
  // The loop stops at 59000 because the key at 60000 is exactly 1 and would fail the upper bound.
  for (int32 Tick = 1000; Tick < 60000; Tick += 1000) {
    const float Value = ValueAt(Fade, Tick);
    EXPECT_GT(Value, Previous) << "fade-in must rise at tick " << Tick;
    EXPECT_LT(Value, 1.0f) << Tick;
    Previous = Value;
  }
  // Exact equality across the plateau: a non-zero tangent at either key would make the cubic bulge
  // between two equal values.
  for (int32 Tick = 60000; Tick <= 120000; Tick += 1000) EXPECT_EQ(ValueAt(Fade, Tick), 1.0f);
  Previous = 1;
  for (int32 Tick = 121000; Tick < 180000; Tick += 1000) {
    const float Value = ValueAt(Fade, Tick);
    EXPECT_LT(Value, Previous) << "fade-out must fall at tick " << Tick;
    EXPECT_GT(Value, 0.0f) << Tick;
    Previous = Value;
  }
}

TEST(MovieSceneChannelTest, InterpolationModesAndEmptyChannels) {
  struct FCase {
    const char* Label;
    ERichCurveInterpMode Mode;
    ERichCurveTangentMode TangentMode;
    float Tangent;  // per tick, for user tangents
    double Tick;
    float Expected;
  };
  // Both keys share mode and tangents, with 0 at tick 0 and 10 at tick 100. The chord's slope is
  // 10 / 100 = 0.1 per tick, so user tangents of 0.1 make the cubic a straight line and tick 25
  // gives 2.5.
  const FCase Cases[] = {
      {"linear midway", RCIM_Linear, RCTM_Auto, 0, 50, 5},
      {"constant holds the start", RCIM_Constant, RCTM_Auto, 0, 99, 0},
      {"constant reaches the next key", RCIM_Constant, RCTM_Auto, 0, 100, 10},
      {"cubic with flat ends is symmetric", RCIM_Cubic, RCTM_Auto, 0, 50, 5},
      {"cubic with the chord's slope is linear", RCIM_Cubic, RCTM_User, 0.1f, 25, 2.5f},
  };
  for (const FCase& Case : Cases) {
    FMovieSceneFloatChannel Channel;
    FMovieSceneFloatValue Key;
    Key.InterpMode = Case.Mode;
    Key.TangentMode = Case.TangentMode;
    Key.Tangent.ArriveTangent = Key.Tangent.LeaveTangent = Case.Tangent;
    Key.Value = 0;
    Channel.AddKey(0, Key);
    Key.Value = 10;
    Channel.AddKey(100, Key);
    EXPECT_NEAR(ValueAt(Channel, Case.Tick), Case.Expected, 1e-4) << Case.Label;
  }

  FMovieSceneFloatChannel Empty;
  EXPECT_FALSE(Empty.Evaluate(0).has_value());
  Empty.SetDefault(0.25f);
  EXPECT_EQ(Empty.Evaluate(12345), 0.25f);
  FMovieSceneIntegerChannel EmptyIntegers;
  EXPECT_FALSE(EmptyIntegers.Evaluate(0).has_value());
}

// The slide of the in-game menu: translation X and the switcher index of OpenMenu and CloseMenu.
TEST(MovieSceneChannelTest, MenuSlideAndSwitcherChannels) {
  const FMovieSceneFloatChannel OpenSlide = MakeCubicChannel({{0, -640}, {15000, 0}});
  const FMovieSceneFloatChannel CloseSlide = MakeCubicChannel({{0, 0}, {15000, -640}});
  const float Midway = ValueAt(OpenSlide, 7500);
  EXPECT_GT(Midway, -640.0f);
  EXPECT_LT(Midway, 0.0f);
  for (double Tick : {15000.0, 18000.0, 21000.0}) EXPECT_EQ(ValueAt(CloseSlide, Tick), -640.0f);

  FMovieSceneIntegerChannel OpenSwitcher, CloseSwitcher;
  OpenSwitcher.AddKey(0, 1);
  OpenSwitcher.AddKey(15000, 1);
  CloseSwitcher.AddKey(0, 1);
  CloseSwitcher.AddKey(18000, 0);
  struct FCase {
    double Tick;
    int32 Open, Close;
  };
  // A blend from 1 to 0 over 18000 ticks would be almost 0 at 17999.5; the expected 1 shows that
  // an integer key holds until the next key's tick.
  for (const FCase& Case : {FCase{0, 1, 1}, FCase{9000, 1, 1}, FCase{17999.5, 1, 1},
                            FCase{18000, 1, 0}, FCase{21000, 1, 0}}) {
    EXPECT_EQ(OpenSwitcher.Evaluate(Case.Tick), Case.Open) << Case.Tick;
    EXPECT_EQ(CloseSwitcher.Evaluate(Case.Tick), Case.Close) << Case.Tick;
  }
}

TEST(MovieSceneChannelTest, SectionsApplyOnlyWithinTheirRange) {
  auto* Track = NewObject<UMovieSceneIntegerTrack>(FindOrCreateTypePackage("/Temp/ChannelTest"));
  auto* Section = NewObject<UMovieSceneIntegerSection>(Track);
  Section->IntegerCurve.AddKey(0, 7);
  Section->SetRange(FFrameNumberRange::Inclusive(0, 21000));
  Track->AddSection(*Section);
  Track->AddSection(*Section);
  EXPECT_EQ(Track->GetAllSections().size(), 1u);
  EXPECT_EQ(Track->Evaluate(21000), 7);
  // The curve alone would go on holding 7; the section's range is what ends it, here half a tick
  // after the last included frame.
  EXPECT_FALSE(Track->Evaluate(21000.5).has_value());
  EXPECT_FALSE(Track->Evaluate(-1).has_value());

  // Each section owns its easing functions under fixed names.
  EXPECT_EQ(Section->Easing.EaseIn, StaticFindObjectFast(nullptr, Section, "EaseInFunction"));
  EXPECT_EQ(Section->Easing.EaseOut, StaticFindObjectFast(nullptr, Section, "EaseOutFunction"));
  // Rules out that field and lookup are both null, which the EaseIn comparison above would accept.
  EXPECT_NE(Section->Easing.EaseIn, nullptr);

  int32 First = -1, Last = -1;
  // The upper bound is exclusive, so 180001 gives 180000 as the last frame. A default-constructed
  // range and the empty range from 5 to 5 have no ends to report.
  EXPECT_TRUE(GetDiscreteRangeEnds(FFrameNumberRange(0, 180001), First, Last));
  EXPECT_EQ(First, 0);
  EXPECT_EQ(Last, 180000);
  EXPECT_FALSE(GetDiscreteRangeEnds(FFrameNumberRange(), First, Last));
  EXPECT_FALSE(GetDiscreteRangeEnds(FFrameNumberRange(5, 5), First, Last));
}

// Content code reaches the frame structs' fields by name, as the animation builders do.
TEST(MovieSceneChannelTest, FrameStructsAreReflectedByName) {
  UPackage* Core = FindPackage("/Script/CoreUObject");
  ASSERT_NE(Core, nullptr);
  const auto* FrameNumber = FindObjectFast<UScriptStruct>(Core, "FrameNumber");
  const auto* FrameRate = FindObjectFast<UScriptStruct>(Core, "FrameRate");
  ASSERT_NE(FrameNumber, nullptr);
  ASSERT_NE(FrameRate, nullptr);
  const auto* Value = FindFProperty<FIntProperty>(FrameNumber, "Value");
  const auto* Numerator = FindFProperty<FIntProperty>(FrameRate, "Numerator");
  ASSERT_NE(Value, nullptr);
  ASSERT_NE(Numerator, nullptr);
  // Writing through the reflected offset and reading the C++ member shows that both mean the same
  // memory. Only Numerator is written, so the comparison with 20/1 also needs a default
  // denominator of 1.
  FFrameNumber Number;
  FFrameRate Rate;
  *static_cast<int32*>(Value->ContainerPtrToValuePtr(&Number)) = 120000;
  *static_cast<int32*>(Numerator->ContainerPtrToValuePtr(&Rate)) = 20;
  EXPECT_EQ(Number.Value, 120000);
  EXPECT_EQ(Rate, FFrameRate(20, 1));
}
