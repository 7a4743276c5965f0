#include "Engine/PlayerInput.h"

#include <regex>

#include "Core/IniFile.h"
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
  FIniFile Ini;
  std::string Error;
  if (Ini.Load(IniPath, &Error) != FIniFile::ELoadResult::Loaded) {
    UE_LOG("LogInput", ELogVerbosity::Error, "Cannot read input config {}: {}", IniPath,
           Error.empty() ? std::string("no such file") : Error);
    return false;
  }
  AxisMappings.clear();
  for (const std::string& Value : Ini.FindAll("/Script/Engine.InputSettings", "+AxisMappings")) {
    FInputAxisKeyMapping Mapping;
    if (ParseAxisMapping(Value, Mapping)) {
      AxisMappings.push_back(Mapping);
    } else {
      UE_LOG("LogInput", ELogVerbosity::Warning, "{}: malformed axis mapping skipped: {}", IniPath,
             Value);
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
