/*
 * Overrides bool variables of an object from the loaded game configuration, using the path of the
 * object's class as the section and the variable's name as the key.
 */
#include "Engine/GameConfig.h"

#include "Core/IniFile.h"
#include "Core/Log.h"
#include "Core/TextCase.h"
#include "CoreUObject/Class.h"
#include "CoreUObject/Property.h"
#include "Engine/Engine.h"

namespace {}  // namespace

void ApplyClassConfigBools(UObject& Object, std::initializer_list<std::string_view> Variables) {
  UClass* Class = Object.GetClass();
  if (!Class) return;
  const std::string Section = Class->GetPathName();
  const FIniFile& Config = FEngine::Get().GetGameConfig();
  for (const std::string_view Variable : Variables) {
    const std::string* Value = Config.Find(Section, Variable);
    // The cast also gives null for a property that is not a bool, so such a name is skipped
    // without a warning, like a key that is absent.
    auto* Property =
        dynamic_cast<FBoolProperty*>(Class->FindPropertyByName(FName(std::string(Variable))));
    if (!Value || !Property) continue;
    if (EqualsIgnoreCase(*Value, "True") || EqualsIgnoreCase(*Value, "False")) {
      Property->SetPropertyValue(&Object, EqualsIgnoreCase(*Value, "True"));
    } else {
      UE_LOG("LogConfig", ELogVerbosity::Warning,
             "DefaultGame.ini [{}] {}: \"{}\" is not True or False; the default stays", Section,
             Variable, Value->substr(0, 40));
    }
  }
}
