#pragma once
// Class defaults that a deployment sets in the content's configuration (Config/DefaultGame.ini),
// as the engine's class config does: the section is the class path, the keys are the variables'
// names.
//   [/Game/asset_data/blueprint/avvio/avvio_widget.avvio_widget_C]
//   compila per web=True

#include <initializer_list>
#include <string_view>

class UObject;

// Sets each named bool variable of the object that the configuration gives a value ("True" or
// "False", any letter case); the others keep theirs. A value that is neither is one warning.
void ApplyClassConfigBools(UObject& Object, std::initializer_list<std::string_view> Variables);
