#include <gtest/gtest.h>

#include "CoreUObject/Name.h"

TEST(NameTest, NumberSuffixRule) {
  struct FCase {
    const char* Text;
    int32 Number;
  };
  const FCase Cases[] = {
      {"quorvella_01", 0}, {"NativizedAssets", 0},
      {"Button_0", 1},     {"Button_12", 13},
      {"_5", 0},           {"a_", 0},
      {"x_007", 0},        {"x_99999999999", 0},
  };
  for (const FCase& Case : Cases) {
    EXPECT_EQ(ParseNameNumberSuffix(Case.Text, int32(strlen(Case.Text))), Case.Number) << Case.Text;
    EXPECT_EQ(FName(Case.Text).ToString(), Case.Text);
  }
}

TEST(NameTest, CaseInsensitiveAndNone) {
  EXPECT_EQ(FName("Immagine03"), FName("immagine03"));
  EXPECT_EQ(FName("Immagine03").ToString(), "Immagine03");
  EXPECT_EQ(FName("immagine03").ToString(), "immagine03");
  EXPECT_TRUE(FName("").IsNone());
  EXPECT_TRUE(FName("None").IsNone());
  EXPECT_NE(FName("Button_1"), FName("Button_2"));
  EXPECT_EQ(FName("testo_qualitàgrafica").ToString(), "testo_qualitàgrafica");
}
