// The store page of a favourite's application.
#include "Favorite.h"

#include "library/helpers/AppLauncher.h"

namespace Karvello {

QUrl Favorite::StoreLink() const
{
    const QString& name = m_familyName;
    QString key = QStringLiteral("PFN");
    QString value = name;
    if (name.contains(QLatin1Char('{'))) {
        key = QStringLiteral("PhoneAppId");
        value = name.size() >= 2 ? name.mid(1, name.size() - 2) : QString();
    } else if (name.contains(QLatin1Char('-'))) {
        key = QStringLiteral("PhoneAppId");
        value = name.left(name.indexOf(QLatin1Char('_')));
    }
    // The name comes from the favourites' file too: encoded, nothing in it adds to the query or ends it.
    return QUrl::fromEncoded(
        "ms-windows-store://pdp/?" + key.toLatin1() + '=' + QUrl::toPercentEncoding(value.toLower()), QUrl::StrictMode);
}

QCoro::Task<bool> Favorite::GoToStore() const
{
    return OrvHelper::AppLauncher::OpenURL(StoreLink().toString(QUrl::FullyEncoded));
}

} // namespace Karvello
