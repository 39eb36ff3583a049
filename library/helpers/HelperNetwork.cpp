#include "Helper.h"

#include <QNetworkInformation>

namespace OrvHelper::Helpers::Helper {

bool HasInternetConnection()
{
    // The backend stays loaded once loaded; without one (no network manager on the system) the
    // connection is unknown and counts as absent.
    if (!QNetworkInformation::instance() && !QNetworkInformation::loadDefaultBackend() &&
        !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return false;
    const QNetworkInformation* information = QNetworkInformation::instance();
    if (!information)
        return false;
    return information->reachability() == QNetworkInformation::Reachability::Online &&
           !information->isBehindCaptivePortal();
}

} // namespace OrvHelper::Helpers::Helper
