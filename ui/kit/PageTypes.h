#pragma once

#include <QString>

namespace kit {

// Whether the markup of a page type is compiled in ("MainPage": Views/MainPage.qml). Commands and menu
// entries that lead to a page show only when it is there.
bool PageExists(const QString& pageType);

} // namespace kit
