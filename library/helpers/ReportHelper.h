#pragma once

#include "platform/Storage.h"

#include <QStringList>

namespace OrvHelper::ReportHelper {

// Creates fileName in parentFolder with the collision option (OpenIfExists reuses the file) and appends
// each report as one line, in order. Every report file is UTF-8 with CR LF line ends. Returns the file
// written to, whose name differs from fileName when GenerateUniqueName picked a free one.
platform::StorageFile ReportToFile(const platform::StorageFolder& parentFolder, const QString& fileName,
                                   platform::CreationCollisionOption creationCollisionOption,
                                   const QStringList& reports);

} // namespace OrvHelper::ReportHelper
