#pragma once

#include "platform/Launcher.h"

#include <QStringList>
#include <QUrl>

namespace testing_support {

// Stands in for the desktop's handlers: keeps every request and answers as told. Addresses are kept
// fully encoded; folders and files by their paths; list entries by their display names.
class RecordingLauncher final : public platform::Launcher {
public:
    QStringList launched;
    bool answer = true;

    bool launchFolder(const platform::StorageFolder& folder) override { return record(folder.path()); }
    bool launchFile(const platform::StorageFile& file) override { return record(file.path()); }
    bool launchUri(const QUrl& uri) override { return record(uri.toString(QUrl::FullyEncoded)); }
    bool launchAppListEntry(const platform::AppListEntry& entry) override { return record(entry.displayName); }

private:
    bool record(const QString& what)
    {
        launched << what;
        return answer;
    }
};

} // namespace testing_support
