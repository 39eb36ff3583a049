#pragma once

#include "platform/Dialogs.h"

#include <Qt>

namespace Karvello::Ui {

// The input-method hints that ask for the keyboard of an input scope.
inline int inputMethodHintsOf(platform::InputScope scope)
{
    switch (scope) {
    case platform::InputScope::Url:
        return Qt::ImhUrlCharactersOnly | Qt::ImhNoAutoUppercase;
    case platform::InputScope::Number:
        return Qt::ImhFormattedNumbersOnly;
    case platform::InputScope::NumericPin:
        return Qt::ImhDigitsOnly;
    case platform::InputScope::Default:
        break;
    }
    return Qt::ImhNone;
}

} // namespace Karvello::Ui
