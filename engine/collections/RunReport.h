#pragma once

#include "engine/AppInfoCached.h"

#include "platform/Storage.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <exception>

namespace Karvello {

// The plain-text report of one collection run, "Backup Report - <start>.txt": one line per event,
// each beginning with the local time it happened. The name and every line take one format, fixed
// when the run starts. Lines are kept until the run knows which folder the report belongs in.
class RunReport {
public:
    RunReport();

    const QString& fileName() const { return m_fileName; }
    bool isEmpty() const { return m_lines.isEmpty(); }
    void clear() { m_lines.clear(); }

    void missingDataFolder(const AppInfoCached& app);
    void backupError(const AppInfoCached& app, const std::exception_ptr& error);
    void canceled();
    void saveError(const std::exception_ptr& error);

    // Appends the lines to the report in folder, creating it when missing. Blocking; throws platform::Error.
    void writeTo(const platform::StorageFolder& folder) const;

private:
    QString now() const;

    QLocale m_locale;
    QString m_format;
    QString m_fileName;
    QStringList m_lines;
};

} // namespace Karvello
