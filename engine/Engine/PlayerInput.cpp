#include "Engine/PlayerInput.h"

#include <fstream>
#include <regex>

#include "Core/Log.h"

bool FPlayerInput::ParseAxisMapping(const std::string& Text, FInputAxisKeyMapping& OutMapping) {
  static const std::regex Pattern(
      R"re(^\s*\(\s*AxisName\s*=\s*"([^"]+)"\s*,\s*Scale\s*=\s*(-?[0-9]+(?:\.[0-9]+)?)\s*,\s*Key\s*=\s*([A-Za-z0-9_]+)\s*\)\s*$)re");
  std::smatch Match;
  if (!std::regex_match(Text, Match, Pattern)) return false;
  OutMapping.AxisName = FName(Match[1].str());
  OutMapping.Scale = std::stof(Match[2].str());
  OutMapping.Key = FKey(FName(Match[3].str()));
  return true;
}

bool FPlayerInput::LoadAxisMappings(const std::string& IniPath) {
  std::ifstream File(IniPath);
  if (!File) {
    UE_LOG("LogInput", ELogVerbosity::Error, "Cannot read input config {}", IniPath);
    return false;
  }
  AxisMappings.clear();
  std::string Line;
  for (int LineNumber = 1; std::getline(File, Line); ++LineNumber) {
    static const std::string Prefix = "+AxisMappings=";
    if (Line.rfind(Prefix, 0) != 0) continue;
    FInputAxisKeyMapping Mapping;
    if (ParseAxisMapping(Line.substr(Prefix.size()), Mapping)) {
      AxisMappings.push_back(Mapping);
    } else {
      UE_LOG("LogInput", ELogVerbosity::Warning, "{}:{}: malformed axis mapping skipped", IniPath,
             LineNumber);
    }
  }
  return true;
}

void FPlayerInput::SetKeyDown(const FKey& Key, bool bDown) {
  if (bDown) {
    KeysDown.insert(Key);
  } else {
    KeysDown.erase(Key);
  }
}

void FPlayerInput::AddAxisDelta(const FKey& Key, float Delta) {
  AxisDeltas[Key] += Delta;
}

void FPlayerInput::DiscardMouseMovement() {
  AxisDeltas.erase(EKeys::MouseX);
  AxisDeltas.erase(EKeys::MouseY);
}

float FPlayerInput::GetAxisValue(FName AxisName) const {
  float Value = 0;
  for (const FInputAxisKeyMapping& Mapping : AxisMappings) {
    if (Mapping.AxisName != AxisName) continue;
    if (Mapping.Key.IsAxis()) {
      if (auto It = AxisDeltas.find(Mapping.Key); It != AxisDeltas.end()) {
        Value += It->second * Mapping.Scale;
      }
    } else if (IsPressed(Mapping.Key)) {
      Value += Mapping.Scale;
    }
  }
  return Value;
}
