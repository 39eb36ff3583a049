#pragma once

#include "engine/cache/AppCache.h"

#include "platform/Dispatcher.h"

#include <QStringList>

#include <stop_token>

namespace testing_support {

// What one cache operation reported: each report as "text" or "text progress/count", the full names
// handed to onDelete and onAdd, and whether every call came on the interface thread.
struct CacheRecorder {
    QStringList reports;
    QStringList deleted;
    QStringList added;
    bool allOnInterfaceThread = true;
    // Set when a report or a deletion whose text or full name is this one arrives.
    QString stopAt;
    std::stop_source stop;

    Karvello::KarvelloHelper::CacheProgress progress()
    {
        return [this](const OrvHelper::Progresses::ProgressInfo& info) {
            note();
            reports << (info.IsProgressDeterminate()
                            ? QStringLiteral("%1 %2/%3").arg(info.Text).arg(*info.Progress).arg(*info.Count)
                            : info.Text);
            if (info.Text == stopAt)
                stop.request_stop();
        };
    }
    Karvello::KarvelloHelper::CacheRowCallback onDelete()
    {
        return [this](const std::shared_ptr<Karvello::AppInfoCached>& row) {
            note();
            deleted << row->FullName();
            if (row->FullName() == stopAt)
                stop.request_stop();
        };
    }
    Karvello::KarvelloHelper::CacheRowCallback onAdd()
    {
        return [this](const std::shared_ptr<Karvello::AppInfoCached>& row) {
            note();
            added << row->FullName();
        };
    }

private:
    void note() { allOnInterfaceThread = allOnInterfaceThread && platform::Dispatcher::onInterfaceThread(); }
};

} // namespace testing_support
