#pragma once

#include "platform/Dialogs.h"

#include <initializer_list>

namespace Karvello::Helper {

// The input scope of a text box from its names, in order. A text box here asks for one keyboard, so the
// first name is the scope; no names give the default keyboard.
platform::InputScope GenInputScope(std::initializer_list<platform::InputScope> names);

} // namespace Karvello::Helper
