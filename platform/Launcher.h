#pragma once

#include "Storage.h"
#include "packages/Package.h"

#include <QUrl>

namespace platform {

// Hands folders, files and addresses to the desktop's handlers. Each answers whether a handler took
// the request; the desktop's launcher waits a moment for that answer (see HandOver.h), so it is called
// on a worker. Tests install a launcher of their own.
class Launcher {
public:
    virtual ~Launcher() = default;

    // Opens the folder in the file browser.
    virtual bool launchFolder(const StorageFolder& folder) = 0;
    // Opens the file with the application associated with it.
    virtual bool launchFile(const StorageFile& file) = 0;
    virtual bool launchUri(const QUrl& uri) = 0;
    // Starts a phone application through its list entry. Phone applications cannot run on the
    // desktop, so the desktop's launcher takes no such request and answers false.
    virtual bool launchAppListEntry(const AppListEntry& entry) = 0;

    // The launcher in use: the desktop's own unless another was installed.
    static Launcher& current();
    // Installs a launcher that the caller keeps alive; nullptr puts the desktop's back.
    static void setCurrent(Launcher* launcher);
};

} // namespace platform
