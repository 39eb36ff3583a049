#include "Helper.h"

#include <QClipboard>
#include <QGuiApplication>

namespace OrvHelper::Helpers::Helper {

void CopyToClipBoard(const QString& str, bool emptyIfNull)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (str.isEmpty()) {
        if (emptyIfNull)
            clipboard->clear();
        return;
    }
    clipboard->setText(str);
}

QString VersionToString(const platform::PackageVersion& version)
{
    return QStringLiteral("%1.%2.%3.%4").arg(version.major).arg(version.minor).arg(version.build).arg(version.revision);
}

} // namespace OrvHelper::Helpers::Helper
