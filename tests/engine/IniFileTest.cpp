/*
 * Checks FIniFile through text alone: each test parses a literal, then compares the text written
 * back, the values found or the list of bad lines. Parsing normalises the layout, so the expected
 * text is one fixed form, with a blank line between sections and the first spelling of a section
 * or key kept. Each test builds its own FIniFile, so none depends on another.
 */
#include <gtest/gtest.h>

#include "Core/IniFile.h"

namespace {

TEST(IniFileTest, ReadsTheEngineFormsAndWritesWhatReadsBackTheSame) {
  struct FCase {
    const char* What;
    std::string Text;
    std::string Written;
  };
  const FCase Cases[] = {
      {"CRLF and spaces", "[A]\r\n Key = Value \r\n", "[A]\nKey=Value\n"},
      {"comments are dropped", "; note\n# note\n[A]\nKey=1\n", "[A]\nKey=1\n"},
      {"byte order marks at the start and where files were joined",
       "\xEF\xBB\xBF[A]\nKey=1\n\xEF\xBB\xBF \xEF\xBB\xBFOther=2\n", "[A]\nKey=1\nOther=2\n"},
      {"a section named twice is one", "[A]\nx=1\n[B]\ny=2\n[a]\nz=3\n",
       "[A]\nx=1\nz=3\n\n[B]\ny=2\n"},
      {"keys before any section", "x=1\n[A]\ny=2\n", "x=1\n\n[A]\ny=2\n"},
      {"values keep their equals signs", "[A]\nKey==a=b\n", "[A]\nKey==a=b\n"},
  };
  for (const FCase& Case : Cases) {
    SCOPED_TRACE(Case.What);
    FIniFile Ini;
    Ini.Parse(Case.Text);
    EXPECT_TRUE(Ini.GetBadLines().empty()) << Ini.DescribeBadLines();
    EXPECT_EQ(Ini.ToString(), Case.Written);
    // The written text must parse to itself, so saving and loading again changes nothing further.
    FIniFile Again;
    Again.Parse(Ini.ToString());
    EXPECT_EQ(Again.ToString(), Case.Written);
  }
}

TEST(IniFileTest, SetChangesAKeyInItsPlace) {
  FIniFile Ini;
  Ini.Parse("[A]\nfirst=1\nkey=old\nlast=3\nKEY=again\n");
  Ini.Set("a", "Key", "new");
  Ini.Set("B", "added", "4");
  // Set matches names without case and leaves one value for the key, so the later KEY=again is
  // gone.
  EXPECT_EQ(Ini.ToString(), "[A]\nfirst=1\nkey=new\nlast=3\n\n[B]\nadded=4\n");
}

TEST(IniFileTest, BadLinesAreListedByNumber) {
  FIniFile Ini;
  Ini.Parse("[A]\nok=1\nno equals\n[unclosed\n=no key\nok=2\n");
  ASSERT_EQ(Ini.GetBadLines().size(), 3u);
  EXPECT_EQ(Ini.GetBadLines()[0].Line, 3);
  EXPECT_EQ(Ini.GetBadLines()[1].Line, 4);
  EXPECT_EQ(Ini.GetBadLines()[2].Line, 5);
  EXPECT_EQ(Ini.FindAll("A", "ok"), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(Ini.DescribeBadLines(2),
            "line 3 (not a section heading or a Key=Value line), line 4 (an unclosed or empty "
            "section heading) and 1 more");
}

}  // namespace
