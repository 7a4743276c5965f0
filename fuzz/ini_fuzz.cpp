// The ini reader: any text parses without fault, every value survives the engine's float and
// struct readers, and what is written reads back the same.

#include "Core/IniFile.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  FIniFile Ini;
  Ini.Parse(FuzzSupport::AsText(Data, Size));
  (void)Ini.DescribeBadLines();
  // The results of the readers are dropped: at this stage it only matters that they return,
  // whatever the value text holds.
  for (const FIniFile::FSection& Section : Ini.GetSections()) {
    for (const FIniFile::FEntry& Entry : Section.Entries) {
      float Number = 0;
      (void)ParseIniFloat(Entry.Value, Number);
      std::vector<FIniStructField> Fields;
      (void)ParseIniStruct(Entry.Value, Fields);
      (void)Ini.FindArrayLines(Section.Name, Entry.Key);
    }
  }

  FIniFile Again;
  // The round trip compares parsed sections, not text, so the spacing or bad lines of the input
  // need not survive the writing.
  Again.Parse(Ini.ToString());
  FuzzSupport::Require(Again.GetBadLines().empty(), "a written file reads without bad lines");
  const auto& Before = Ini.GetSections();
  const auto& After = Again.GetSections();
  // Has to come before the loop, which indexes After with the range of Before; the entry counts
  // are compared before their loop for the same reason.
  FuzzSupport::Require(Before.size() == After.size(), "the same sections read back");
  for (size_t S = 0; S < Before.size(); ++S) {
    FuzzSupport::Require(Before[S].Name == After[S].Name, "section names read back");
    FuzzSupport::Require(Before[S].Entries.size() == After[S].Entries.size(), "entries read back");
    for (size_t E = 0; E < Before[S].Entries.size(); ++E) {
      FuzzSupport::Require(Before[S].Entries[E].Key == After[S].Entries[E].Key &&
                               Before[S].Entries[E].Value == After[S].Entries[E].Value,
                           "keys and values read back");
    }
  }
  // Reached only when each property held, as Require aborts otherwise.
  return 0;
}
