#pragma once

#include "platform/Error.h"
#include "platform/packages/PackageId.h"

#include <QString>

#include <functional>
#include <type_traits>

// The clipboard, the internet connection, package version texts and comparer-based equality.
namespace OrvHelper::Helpers::Helper {

// Puts str on the clipboard as text to copy. An empty str clears the clipboard when emptyIfNull is
// set and leaves it alone otherwise. Needs the application's QGuiApplication; call on its thread.
void CopyToClipBoard(const QString& str, bool emptyIfNull);

// True when the system reports access to the internet: not for none, local or captive-portal access,
// nor when no network information is available. Call on the application's thread.
bool HasInternetConnection();

// "major.minor.build.revision".
QString VersionToString(const platform::PackageVersion& version);

// The comparer's answer for (x, y). An empty comparer is a platform::Error (InvalidArgument).
template <typename T>
bool Equals(const T& x, const T& y,
            const std::type_identity_t<std::function<bool(const T&, const T&)>>& equalityComparer)
{
    if (!equalityComparer)
        throw platform::Error(platform::ErrorKind::InvalidArgument, QStringLiteral("An equality comparer is required"));
    return equalityComparer(x, y);
}

} // namespace OrvHelper::Helpers::Helper
