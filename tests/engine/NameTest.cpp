/*
 * Checks FName by building names from text, comparing them and turning them back into text.
 * Equality ignores ASCII case, while ToString returns the spelling each name was made with.
 */
#include <gtest/gtest.h>

#include "CoreUObject/Name.h"

TEST(NameTest, NumberSuffixRule) {
  struct FCase {
    const char* Text;
    int32 Number;
  };
  // The number is stored plus one, so that 0 can mean no suffix: Button_12 gives 13. Leading
  // zeros, nothing on one side of the underscore, or a value beyond int32 leave the text whole.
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

// Lookups fold ASCII letters only; every spelling keeps its own text and a find adds no name.
TEST(NameTest, FindFoldsAsciiCaseAndKeepsEachSpelling) {
  // FNAME_Find gives None for unknown text, so nothing else may create this name.
  EXPECT_TRUE(FName("nome_mai_visto_prima", FNAME_Find).IsNone());
  const FName First("Pulsante_Chiudimenu_Prova");
  const FName Shouted("PULSANTE_CHIUDIMENU_PROVA", FNAME_Find);
  EXPECT_EQ(Shouted, First);
  EXPECT_EQ(Shouted.ToString(), "PULSANTE_CHIUDIMENU_PROVA");
  EXPECT_EQ(FName("pulsante_chiudimenu_prova").ToString(), "pulsante_chiudimenu_prova");
  EXPECT_EQ(First.ToString(), "Pulsante_Chiudimenu_Prova");
  // À and à lie outside ASCII and stay different.
  EXPECT_NE(FName("qualitàgrafica_prova"), FName("qualitÀgrafica_prova"));
  EXPECT_EQ(FName("Qualitàgrafica_Prova"), FName("qualitàgrafica_prova"));
}
