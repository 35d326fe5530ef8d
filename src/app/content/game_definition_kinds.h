#pragma once

// The kinds of definitions the game loads, one line each in the .cpp.

#include "app/content/definition_kinds.h"

namespace Velmo::App {

DefinitionKinds GameDefinitionKinds();

}  // namespace Velmo::App
