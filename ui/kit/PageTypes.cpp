#include "PageTypes.h"

#include <QFile>

namespace kit {

bool PageExists(const QString& pageType)
{
    return !pageType.isEmpty() &&
           QFile::exists(QStringLiteral(":/Karvello/Views/") + pageType + QStringLiteral(".qml"));
}

} // namespace kit
