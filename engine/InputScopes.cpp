/*
 * Picks the first of the given input scopes, or the default for none.
 */
#include "InputScopes.h"

namespace Karvello::Helper {

platform::InputScope GenInputScope(std::initializer_list<platform::InputScope> names)
{
    return names.size() == 0 ? platform::InputScope::Default : *names.begin();
}

} // namespace Karvello::Helper
