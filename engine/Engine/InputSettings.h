#pragma once
// The axis mappings of the engine's input settings, read from an input ini file
// ("[/Script/Engine.InputSettings]", "+AxisMappings=(AxisName=...,Scale=...,Key=...)").
// Reading is apart from where the mappings are kept, so any owner can take the result.

#include <string>
#include <string_view>

#include "Engine/PlayerInput.h"

class FIniFile;

// One struct value, its fields in any order; Scale defaults to 1 as in the engine. False, with
// the reason, when the text is not a mapping.
bool ParseAxisKeyMapping(std::string_view Text, FInputAxisKeyMapping& OutMapping,
                         std::string* OutReason = nullptr);

// The mappings of the file's AxisMappings lines after the engine's array operations. Every line
// that cannot be read gets one warning naming FileName and the line, and is skipped.
TArray<FInputAxisKeyMapping> ReadAxisMappings(const FIniFile& Ini, const std::string& FileName);

// Reads the file at Path; false (with an error) when it cannot be read at all.
bool LoadAxisMappings(const std::string& Path, TArray<FInputAxisKeyMapping>& OutMappings);
