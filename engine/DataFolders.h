#pragma once

#include "platform/packages/Package.h"

#include <QString>
#include <QStringList>

// Where an application's data lives on the phone. Its data folder is the first that exists of three
// roots, probed in the order U:, C:, D:; under each, a legacy phone package's folder is named after the
// last component of its installed location, any other package's after its family name.
namespace Karvello::KarvelloHelper {

// The phone's data roots, each holding the data folders of the applications on its drive: U:, C:, D:.
QStringList PhoneDataRoots();

// The data-root rule: root + name of the first folder that exists, "" when none does. Never fails:
// unreadable roots count as absent. Blocking.
QString GetDataFolderEx(const QString& _InstalledLocation, const QString& _FamilyName, bool _IsLegacyApp);
// The same for the package; throws platform::Error (NotFound) when it has no installed location.
QString GetDataFolderEx(const platform::Package& package);

// The older lookup: only "C:\Data\Users\DefApps\APPDATA\Local\Packages\" for a modern package, C: and
// then D: for a legacy one, and only a folder that holds at least one item; "" otherwise. Blocking.
QString GetDataFolder(const QString& _InstalledLocation, const QString& _FamilyName, bool _IsLegacyApp);
QString GetDataFolder(const platform::Package& package);

} // namespace Karvello::KarvelloHelper
